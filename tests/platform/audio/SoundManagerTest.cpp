/*
 * Plays sounds by name through a World's SoundManager and checks what is kept of them. A request
 * goes into a history, read by requests() and CountOf(), and, unless muted, into a queue that
 * TakePending() drains for playback. Draining leaves the history alone, and ClearRequests()
 * empties it. Further tests cover the cleaning of odd values, the limit on both lists and the
 * memory cost of repeated names.
 */
#include <gtest/gtest.h>

#include "platform/audio/RequestHistory.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/support/AllocationCounter.h"

namespace duel {
namespace {

// Plays a sound at its object in Update, as game components do.
class Shooter : public Component {
  public:
    // Asks again at each update, so the number of requests equals the number of frames the object
    // has lived through.
    void Update() override {
        world().Get<SoundManager>().PlaySound("Revolver_Shoot", transform().position());
    }
};

TEST(SoundManagerRecord, KeepsEveryRequestWithItsPlaceAndFrame) {
    World world;
    SoundManager& sound = world.Get<SoundManager>();
    world.Step(0.1f);
    world.Step(0.1f);
    sound.PlaySound("Explosion", {1, 2, 3}, 0.5f, 1.2f);
    // Without a position the request is marked as not positional, which is checked through r[1]
    // below.
    sound.PlaySound("Click");
    GameObject* shooter = world.CreateGameObject("Shooter");
    shooter->transform().SetPosition({4, 0, 0});
    shooter->AddComponent<Shooter>();
    // The single step that updates the shooter. Its request carries frame 3, while those made
    // between steps carry 2, so the frame number has already advanced when Update runs.
    world.Step(0.1f);

    const auto& r = sound.requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].name, "Explosion");
    EXPECT_EQ(r[0].position, glm::vec3(1, 2, 3));
    EXPECT_TRUE(r[0].positional);
    EXPECT_FLOAT_EQ(r[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(r[0].pitch, 1.2f);
    EXPECT_EQ(r[0].frame, 2);
    EXPECT_FALSE(r[0].muted);
    EXPECT_EQ(r[1].name, "Click");
    EXPECT_FALSE(r[1].positional);
    EXPECT_EQ(r[2].name, "Revolver_Shoot");
    EXPECT_EQ(r[2].position, glm::vec3(4, 0, 0));
    EXPECT_EQ(r[2].frame, 3) << "asked during the third frame";
    EXPECT_EQ(sound.CountOf("Revolver_Shoot"), 1u);
}

TEST(SoundManagerRecord, CleansOddValuesAndSkipsBlankNames) {
    World world;
    SoundManager& sound = world.Get<SoundManager>();
    struct Row {
        float volume, pitch, expectedVolume, expectedPitch;
    };
    // Volume is held to 0..1 and NaN becomes 0; a pitch of zero or less becomes 1. The last row
    // lies within both ranges and must pass through unchanged.
    const Row rows[] = {{2.0f, 1.0f, 1.0f, 1.0f},
                        {-1.0f, 0.0f, 0.0f, 1.0f},
                        {NAN, -2.0f, 0.0f, 1.0f},
                        {0.3f, 0.5f, 0.3f, 0.5f}};
    for (const Row& row : rows) sound.PlaySound("Body_Impact", {0, 0, 0}, row.volume, row.pitch);
    sound.PlaySound("", {0, 0, 0});
    // Four rows and one blank name give four requests: the blank one leaves no trace, not even a
    // silent entry.
    ASSERT_EQ(sound.requests().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(sound.requests()[i].volume, rows[i].expectedVolume) << "row " << i;
        EXPECT_FLOAT_EQ(sound.requests()[i].pitch, rows[i].expectedPitch) << "row " << i;
    }
}

TEST(SoundManagerMute, MutedRequestsAreRecordedButNotPlayed) {
    World world;
    SoundManager& sound = world.Get<SoundManager>();
    sound.PlaySound("A", {0, 0, 0});
    sound.PlaySound("B", {0, 0, 0});
    auto pending = sound.TakePending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].name, "B");
    EXPECT_TRUE(sound.TakePending().empty()) << "drained";

    sound.PlaySound("Queued", {0, 0, 0});
    // Muting also empties the queue, so "Queued" is not heard late once sound is back on.
    sound.MuteEverything();  // not played yet: stays silent
    sound.PlaySound("WhileMuted", {0, 0, 0});
    EXPECT_TRUE(sound.muted());
    EXPECT_TRUE(sound.TakePending().empty());

    sound.UnMuteEverything();
    sound.PlaySound("After", {0, 0, 0});
    pending = sound.TakePending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].name, "After");

    // A, B, Queued, WhileMuted and After are all here, although the queue was drained several
    // times in between.
    const auto& r = sound.requests();
    ASSERT_EQ(r.size(), 5u);
    // "Queued" was asked for before the mute and keeps muted false even though it was never handed
    // out: the flag tells the state at the request, not whether it sounded.
    EXPECT_FALSE(r[2].muted);
    EXPECT_TRUE(r[3].muted);
    EXPECT_FALSE(r[4].muted);

    sound.ClearRequests();
    EXPECT_TRUE(sound.requests().empty());
}

}  // namespace
}  // namespace duel

namespace duel {
namespace {

TEST(SoundManagerHistory, StaysBoundedWhenNobodyDrainsIt) {
    World world;
    auto& sounds = world.Get<SoundManager>();
    // No step and no drain happens during the loop, so the limit has to be enforced by PlaySound
    // itself.
    for (std::size_t i = 0; i < 3 * kRequestHistoryLimit; ++i)
        sounds.PlaySound("Revolver_Shoot", glm::vec3(0.f));
    EXPECT_LE(sounds.requests().size(), kRequestHistoryLimit);
    // Half the limit is accepted as well, which leaves room for dropping old entries in blocks
    // instead of one at a time.
    EXPECT_GE(sounds.requests().size(), kRequestHistoryLimit / 2) << "the recent ones are kept";
    EXPECT_LE(sounds.TakePending().size(), kRequestHistoryLimit);
}

}  // namespace
}  // namespace duel

namespace duel {
namespace {

// A gun asks for its sound at every shot: a name too long to sit inside a string
// object must cost no more than a short one (which needs no heap), so its text is
// not copied each time.
TEST(SoundManagerRecord, ARepeatedLongNameCopiesNoText) {
    // Counts the allocations of four requests for one name. Each run has its own world, so the
    // second name gains nothing from the first.
    const auto allocationsOfFour = [](const std::string& name) {
        World world;
        SoundManager& sound = world.Get<SoundManager>();
        sound.PlaySound(name, {0, 0, 0});  // the first request of a name may keep it
        // Both lists are emptied after the warm-up, so the two runs start counting from the same
        // state, with the name already known.
        sound.ClearRequests();
        sound.TakePending();
        // Just the PlaySound calls are inside the measured part; building the world and the checks
        // must stay outside it.
        const auto allocations = test::AllocationsOf([&] {
            for (int i = 0; i < 4; ++i) sound.PlaySound(name, {0, 0, 0});
        });
        EXPECT_EQ(sound.CountOf(name), 4u);
        EXPECT_EQ(sound.requests().back().name, name);
        return allocations;
    };
    // The two counts are compared with each other, not with zero, because the lists themselves may
    // allocate as they grow. The long name has 31 characters, beyond what common string types hold
    // inline.
    EXPECT_EQ(allocationsOfFour("MachinePistol_Shoot_Long_Enough"), allocationsOfFour("Shot"));
}

}  // namespace
}  // namespace duel
