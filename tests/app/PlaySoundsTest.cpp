/*
 * Checks how sound names are matched to the front end's made sounds and how requests without a
 * match are treated. KindFor is tested directly; the other test sends batches through Play and
 * then compares the audio object's missing set with the captured log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/FrontEndAudio.h"
#include "platform/base/Log.h"

namespace duel {
namespace {

using Kind = app::FrontEndAudio::Kind;

TEST(PlaySounds, TheGamesSoundNamesFindAMadeSound) {
    struct Case {
        const char* name;
        std::optional<Kind> kind;
    };
    // The names the shipped weapons, voices and hits ask for, and a few others.
    const Case cases[] = {
        {"Revolver_Shoot", Kind::Shot},
        {"Human_Male_Oof", Kind::Oof},
        {"Human_Male_Death", Kind::Oof},
        {"Body_Impact", Kind::Oof},
        {"Spoken_Human_Male", Kind::Voice},
        {"UI_Button_Click", Kind::Click},
        {"Shotgun_Shot", Kind::Shot},
        {"Ambience_Wind", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(app::FrontEndAudio::KindFor(c.name), c.kind) << c.name;
}

TEST(PlaySounds, AMissingSoundIsLoggedOnceAndNeverStopsThePlay) {
    // Created before the audio object so that messages from its construction are captured too.
    LogCapture log;
    app::FrontEndAudio audio;  // with or without an audio device
    SoundRequest missing;
    missing.name = "Ambience_Wind";
    SoundRequest shot;
    shot.name = "Revolver_Shoot";
    SoundRequest mutedMissing;
    mutedMissing.name = "Ambience_Rain";
    mutedMissing.muted = true;
    // The unmatched name is requested three times over two Play calls, yet gives one entry and one
    // warning, so the record must last between calls. A muted request leaves no trace in either.
    audio.Play({missing, shot, mutedMissing});
    audio.Play({missing, missing});
    audio.StopAll();

    EXPECT_EQ(audio.missing(), (std::set<std::string, std::less<>>{"Ambience_Wind"}));
    std::size_t warnings = 0;
    // Counts records of every level that mention the name; each comparison adds 0 or 1.
    for (const LogRecord& r : log.records())
        warnings += r.message.find("Ambience_Wind") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Ambience_Rain"))
        << "a muted request is not to be heard at all";
}

}  // namespace
}  // namespace duel
