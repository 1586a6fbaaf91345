#pragma once
// Every field codec the engine provides, with the JSON library that codecs of
// their own read (see FieldCodec.h for how to add one).

#include "platform/assets/EventCodec.h"
#include "platform/assets/FieldCodec.h"
#include "platform/assets/MathCodecs.h"
#include "platform/assets/ReferenceCodecs.h"
