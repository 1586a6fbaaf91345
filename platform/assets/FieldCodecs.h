#pragma once
// Every field codec the engine provides (see FieldCodec.h for how to add one).

#include "platform/assets/EventCodec.h"
#include "platform/assets/FieldCodec.h"
#include "platform/assets/MathCodecs.h"
#include "platform/assets/ReferenceCodecs.h"
