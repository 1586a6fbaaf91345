/*
 * Pairs a pointer release with the press before it and taps the UI when both hit the same button.
 * The pressed button is kept between calls, so press and release may come in different polls.
 */
#include "platform/render/UiTapRouter.h"

#include "platform/ui/UiService.h"

namespace duel {

int UiTapRouter::Route(UiService& ui, std::span<const PointerEvent> events) {
    int taps = 0;
    for (const PointerEvent& e : events) {
        switch (e.kind) {
            case PointerEvent::Kind::Down: {
                const UiHit hit = ui.HitTest(e.position);
                pressOnUi_ = static_cast<bool>(hit);
                pressed_ = hit.button;
                break;
            }
            case PointerEvent::Kind::Move:
                break;
            case PointerEvent::Kind::Up: {
                UiButton* button = pressed_.Get();
                // Cleared on every release, so another one without a new press finds no button.
                pressed_.Reset();
                if (!button || ui.HitTest(e.position).button != button) break;
                lastTap_ = ui.Tap(e.position);
                if (lastTap_.pressed) ++taps;
                break;
            }
        }
    }
    return taps;
}

}  // namespace duel
