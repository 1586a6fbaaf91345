/*
 * Plays the powerup offers by pressing buttons on screen after a reaction delay. Act tries the
 * selection popup, then the wheel popup, then the spin offer button, and the first that is up
 * decides the frame: true keeps the frame for the offer, false hands it back to the caller. Wait
 * and Press share reaction_, so one countdown runs at a time and each press attempt ends it.
 */
#include "game/bot/OfferPlay.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/PrizeWheel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"

namespace duel::bot {

namespace {

// Bot seeds apart from the fighting bot's, so that its draws do not follow them.
constexpr std::uint64_t kSeedSalt = 0x6f66666572ull;

GameObject* Child(GameObject& parent, std::string_view name) {
    Transform& t = parent.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (t.GetChild(i)->gameObject().name() == name) return &t.GetChild(i)->gameObject();
    }
    return nullptr;
}

bool Shown(UiService& ui, std::string_view popup) {
    for (PopupView* p : ui.ShownPopups()) {
        if (p->PopupName() == popup) return true;
    }
    return false;
}

}  // namespace

OfferPlay::OfferPlay(World& world, const BotSettings& settings)
    : world_(world), settings_(settings), random_(settings.seed ^ kSeedSalt) {}

int OfferPlay::Between(int low, int high) {
    // When high is not above low the answer is low without a draw, so random_ does not advance.
    return high <= low ? low : random_.Range(low, high + 1);
}

// A reaction delay before each press: true while it runs.
bool OfferPlay::Wait() {
    if (reaction_ < 0)
        reaction_ = Between(settings_.reactionFramesMin, settings_.reactionFramesMax);
    // A drawn delay of 30 holds for 30 calls; the next one finds 0, returns false and leaves -1,
    // which means none planned.
    return reaction_-- > 0;
}

// Returns whether the press went through. Act counts a pick or spin, or marks the offer taken, on
// success alone; otherwise it tries again after a fresh delay.
bool OfferPlay::Press(const std::string& path) {
    reaction_ = -1;
    const PressResult result = world_.Get<UiService>().Press(path);
    if (!result) log::Debug("autoplay: {} not pressed: {}", path, result.reason);
    return static_cast<bool>(result);
}

std::vector<OfferPlay::Choice> OfferPlay::VisibleChoices() const {
    std::vector<Choice> out;
    for (UiButton* button : world_.Get<UiService>().PressableButtons()) {
        GameObject& object = button->gameObject();
        Transform* parent = object.transform().parent();
        if (!parent || parent->gameObject().name() != "Choices") continue;
        Choice c;
        c.path = "Choices/" + object.name();
        if (GameObject* name = Child(object, "Name"); name && name->GetComponent<UiText>())
            c.name = name->GetComponent<UiText>()->DisplayText();
        if (GameObject* icon = Child(object, "Icon"); icon && icon->GetComponent<UiImage>())
            c.icon = icon->GetComponent<UiImage>()->sprite;
        // The marker may exist but be hidden, so its being active decides, not its presence.
        if (GameObject* marker = Child(object, "VideoMarker"))
            c.video = marker->activeInHierarchy();
        out.push_back(std::move(c));
    }
    return out;
}

bool OfferPlay::Act() {
    UiService& ui = world_.Get<UiService>();
    if (Shown(ui, "PowerupSelectPopup")) {
        const std::vector<Choice> choices = VisibleChoices();
        if (choices.empty()) return false;  // the poster, or the choices waiting on a video
        if (Wait()) return true;
        std::vector<const Choice*> free;
        const Choice* video = nullptr;
        for (const Choice& c : choices) {
            // A free choice without a readable name is passed over; of several marked ones the
            // last is kept.
            if (c.video)
                video = &c;
            else if (!c.name.empty())
                free.push_back(&c);
        }
        // With no free choice the video is taken outright; otherwise a draw below videoOfferChance
        // takes it: at the default 0.3, a draw of 0.2 does and 0.5 does not.
        const bool takeVideo =
            video && (free.empty() || random_.Value() < settings_.videoOfferChance);
        const Choice* pick =
            takeVideo
                ? video
                : free[static_cast<std::size_t>(Between(0, static_cast<int>(free.size()) - 1))];
        if (Press(pick->path)) {
            ++picks_;
            videoPicks_ += takeVideo ? 1 : 0;
        }
        return true;
    }
    if (Shown(ui, "PowerupSpinWheelPopup")) {
        for (UiButton* button : ui.PressableButtons()) {
            if (button->gameObject().name() != "SpinButton") continue;
            if (Wait()) return true;
            if (Press("PowerupSpinWheelPopup/SpinButton")) ++spins_;
            return true;
        }
        // Watching the wheel turn; once it stands, the poster's button is the bot's to press.
        for (PrizeWheel* wheel : world_.FindObjectsOfType<PrizeWheel>()) {
            if (wheel->IsSpinning()) return true;
        }
        return false;
    }
    bool offerUp = false;
    for (UiButton* button : ui.PressableButtons()) {
        if (button->gameObject().name() == "SpinOfferButton") offerUp = true;
    }
    if (!offerUp) {
        spinOfferTaken_ = false;
        return false;
    }
    // One press per showing: the flag holds while the button stays up and clears above once it is
    // gone. A failed press leaves it unset.
    if (spinOfferTaken_) return false;
    if (Wait()) return true;
    spinOfferTaken_ = Press("SpinOfferButton");
    return true;
}

}  // namespace duel::bot
