/*
 * Writes small JSON language files to a temporary folder, loads them into a Localization and
 * checks lookups, the choice of language, change signals and error messages. Loading returns a
 * list of messages, empty on success, and the same messages are expected in the captured log. A
 * file that fails to load must leave the languages loaded earlier as they were. The last test
 * reads the real asset folder instead, so it depends on the DUEL_ASSETS variable or on the working
 * directory.
 */
#include "platform/localization/Localization.h"

#include "platform/base/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace duel {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and no
// language loaded.
class LocalizationTest : public testing::Test {
  protected:
    // Replaces a file of the same name, which the reload tests rely on, and returns the path so
    // the call can be passed straight to LoadFile.
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of
        // this statement, so the text is on disk before anyone reads the file.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void WriteStarterPair() {
        Write("en.json", R"({"language": "English", "terms": {"Play": "Play", "Level": "Level"}})");
        Write("fr.json",
              R"({"language": "Français", "terms": {"Play": "Jouer", "Level": "Niveau"}})");
    }

    test::TempDir dir_;
    LogCapture log_;
    Localization loc_;
};

TEST_F(LocalizationTest, LoadsAFolderAndLooksUpTermsInTheCurrentLanguage) {
    WriteStarterPair();
    Write("notes.txt", "not a language");
    // The text file is passed over: it causes no error and adds no language.
    EXPECT_TRUE(loc_.LoadFolder(dir_.path()).empty());

    const std::vector<Localization::Language> languages = loc_.Languages();
    // The list is ordered by code. The code comes from the file's name, the display name from its
    // "language" entry.
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[0].code, "en");
    EXPECT_EQ(languages[0].name, "English");
    EXPECT_EQ(languages[1].code, "fr");
    EXPECT_EQ(languages[1].name, "Français");

    EXPECT_EQ(loc_.CurrentLanguage(), "en");
    EXPECT_EQ(loc_.CurrentLanguageName(), "English");
    EXPECT_EQ(loc_.Get("Play"), "Play");
    ASSERT_TRUE(loc_.SetLanguage("fr"));
    EXPECT_EQ(loc_.Get("Play"), "Jouer");
    EXPECT_EQ(loc_.Get("Level"), "Niveau");
    EXPECT_TRUE(loc_.Has("Level"));
    EXPECT_FALSE(loc_.Has("Revive"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(LocalizationTest, SwitchingLanguageByCodeOrNameSignalsRealChanges) {
    std::vector<std::string> changes;
    Connection c = loc_.LanguageChanged().Connect([&](const std::string& code) {
        changes.push_back(code);
        EXPECT_EQ(loc_.CurrentLanguage(), code);  // already current when told
    });
    WriteStarterPair();
    ASSERT_TRUE(loc_.LoadFolder(dir_.path()).empty());
    // Loading two files gives a single signal, for the language that ends up current, not one per
    // file.
    EXPECT_EQ(changes, std::vector<std::string>{"en"});  // the starting language

    // Codes match without regard to case, and the signal carries the stored code "fr", not the
    // text passed in.
    EXPECT_TRUE(loc_.SetLanguage("FR"));
    EXPECT_TRUE(loc_.SetLanguage("fr"));        // same language: no signal
    EXPECT_TRUE(loc_.SetLanguage("français"));  // by name, any ASCII case
    EXPECT_TRUE(loc_.SetLanguage("English"));
    // An unknown language is refused and the current one stays, so no signal is added.
    EXPECT_FALSE(loc_.SetLanguage("de"));
    EXPECT_FALSE(loc_.SetLanguage(""));
    EXPECT_EQ(loc_.CurrentLanguage(), "en");
    EXPECT_EQ(changes, (std::vector<std::string>{"en", "fr", "en"}));
    EXPECT_TRUE(loc_.HasLanguage("fr"));
    EXPECT_FALSE(loc_.HasLanguage("German"));
}

TEST_F(LocalizationTest, StartingLanguagePrefersEnglishThenTheFirstCodeAndYieldsToAChoice) {
    Write("fr.json", R"({"language": "Français", "terms": {}})");
    Write("de.json", R"({"language": "Deutsch", "terms": {}})");
    ASSERT_TRUE(loc_.LoadFolder(dir_.path()).empty());
    // There is no English yet, so "de" wins by sorting before "fr", although fr.json was written
    // first.
    EXPECT_EQ(loc_.CurrentLanguage(), "de");

    // English arriving later takes over, unless the player's choice was set.
    ASSERT_TRUE(loc_.LoadFile(Write("en.json", R"({"language": "English", "terms": {}})")).empty());
    EXPECT_EQ(loc_.CurrentLanguage(), "en");
    Localization chosen;
    ASSERT_TRUE(chosen.LoadFile(dir_ / "fr.json").empty());
    // French is already current here, so this changes no text. It does record an explicit choice,
    // and that is what keeps English from taking over on the next load.
    ASSERT_TRUE(chosen.SetLanguage("fr"));
    ASSERT_TRUE(chosen.LoadFile(dir_ / "en.json").empty());
    EXPECT_EQ(chosen.CurrentLanguage(), "fr");
}

TEST_F(LocalizationTest, MissingTermShowsItsKeyAndLogsOncePerLanguage) {
    WriteStarterPair();
    ASSERT_TRUE(loc_.LoadFolder(dir_.path()).empty());
    EXPECT_EQ(loc_.Get("Revive"), "Revive");
    EXPECT_EQ(loc_.Get("Revive"), "Revive");
    // Two lookups of the same missing term give one warning.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "term \"Revive\" has no text in English (en)"));

    loc_.SetLanguage("fr");
    EXPECT_EQ(loc_.Get("Revive"), "Revive");
    EXPECT_EQ(loc_.Get("Play"), "Jouer");
    // The missing term is reported again for French, while "Play" has a text there and adds
    // nothing.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "term \"Revive\" has no text in Français (fr)"));

    // A reload that adds the term fills it in.
    ASSERT_TRUE(
        loc_.LoadFile(
                Write("fr.json", R"({"language": "Français", "terms": {"Revive": "Ressusciter"}})"))
            .empty());
    // An earlier miss must not stick: the reloaded file's text is found at once.
    EXPECT_EQ(loc_.Get("Revive"), "Ressusciter");
}

TEST_F(LocalizationTest, WithoutLanguagesEveryTermShowsItsKey) {
    EXPECT_EQ(loc_.CurrentLanguage(), "");
    EXPECT_EQ(loc_.CurrentLanguageName(), "");
    EXPECT_TRUE(loc_.Languages().empty());
    EXPECT_EQ(loc_.Get("Play"), "Play");
    EXPECT_FALSE(loc_.Has("Play"));
    EXPECT_FALSE(loc_.SetLanguage("en"));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "no language is loaded; term \"Play\""));
}

TEST_F(LocalizationTest, ReloadingTheCurrentLanguageReplacesItsTermsAndSignals) {
    WriteStarterPair();
    ASSERT_TRUE(loc_.LoadFolder(dir_.path()).empty());
    // Counting starts after the folder is loaded, so the signal for the starting language is not
    // included.
    int changes = 0;
    Connection c = loc_.LanguageChanged().Connect([&](const std::string&) { ++changes; });
    ASSERT_TRUE(
        loc_.LoadFile(Write("en.json", R"({"language": "English", "terms": {"Play": "Start"}})"))
            .empty());
    EXPECT_EQ(loc_.Get("Play"), "Start");
    EXPECT_FALSE(loc_.Has("Level"));  // replaced, not merged
    // The code is still "en", but the texts changed, so a reload signals where selecting the same
    // language again would not.
    EXPECT_EQ(changes, 1);
}

// Each bad file: the message names the file and says what is wrong; nothing of
// the file is loaded and a language loaded before keeps its terms.
TEST_F(LocalizationTest, MalformedFilesAreReportedWithFileAndReason) {
    struct Case {
        const char* text;
        // The number of messages must match exactly, so an extra complaint fails the case too.
        std::vector<const char*> expected;  // one message per entry, in order
    };
    // Column 50 in the second case is the closing brace right after the trailing comma. Where two
    // terms are bad, the messages come in order of term name, "Level" before "Play", although the
    // file has them the other way round.
    const Case cases[] = {
        {"", {"not valid JSON: parse error at line 1, column 1"}},
        {R"({"language": "English", "terms": {"Play": "Play",})",
         {"not valid JSON: parse error at line 1, column 50"}},
        {"{\"language\": \"English\",\n \"terms\": {\"Play\": \"Pl\xff\"}}", {"ill-formed UTF-8"}},
        {R"(["English"])", {"expected an object with \"language\" and \"terms\", got array"}},
        {R"({"terms": {}})", {"\"language\" is missing"}},
        {R"({"language": 3, "terms": {}})", {"\"language\" must be a text, got number"}},
        {R"({"language": "", "terms": {}})", {"\"language\" is empty"}},
        {R"({"language": "English"})", {"\"terms\" is missing"}},
        {R"({"language": "English", "terms": ["Play"]})",
         {"\"terms\" must be an object of term: text, got array"}},
        {R"({"language": "English", "terms": {"Play": 1, "Level": null, "Ok": "Ok"}})",
         {"term \"Level\" must be a text, got null", "term \"Play\" must be a text, got number"}},
        {R"({"language": "English", "terms": {"": "x"}})", {"a term has an empty name"}},
        {R"({"language": "English", "terms": {"Play": "Play", "Play": "Go"}})",
         {"term \"Play\" appears twice"}},
        {R"({"language": "English", "language": "Anglais", "terms": {}})",
         {"key \"language\" appears twice"}},
        {R"({"language": "English", "terms": {}, "term": {"Play": "Play"}})",
         {"unknown key \"term\""}},
        {R"({"language": "English"}, {"terms": {}})", {"not valid JSON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A good English file is loaded first in every case, so the checks at the end can show
        // that the bad one left it untouched.
        Localization loc;
        ASSERT_TRUE(
            loc.LoadFile(Write("en.json", R"({"language": "English", "terms": {"Play": "Play"}})"))
                .empty());
        // Drops messages from earlier cases, so that a match below can come from this load alone.
        log_.Clear();
        const fs::path file = Write("en.json", c.text);
        const std::vector<std::string> errors = loc.LoadFile(file);
        // This has to stop the test on a mismatch, because the loop uses the same index for both
        // lists.
        ASSERT_EQ(errors.size(), c.expected.size()) << (errors.empty() ? "" : errors.front());
        for (std::size_t i = 0; i < errors.size(); ++i) {
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with the file's path.
            EXPECT_EQ(errors[i].rfind(file.string() + ": ", 0), 0u) << errors[i];
            EXPECT_NE(errors[i].find(c.expected[i]), std::string::npos) << errors[i];
            EXPECT_TRUE(log_.Contains(LogLevel::Error, errors[i]));
        }
        EXPECT_EQ(loc.Get("Play"), "Play");
        EXPECT_EQ(loc.Languages().size(), 1u);
    }
}

TEST_F(LocalizationTest, FolderProblemsNameTheFolderOrFile) {
    // at(0) throws if no message came back, which fails the test instead of reading past the end
    // of the list.
    EXPECT_NE(loc_.LoadFolder(dir_ / "absent").at(0).find("absent: no such folder"),
              std::string::npos);
    // The folder exists but is still empty, so this check must come before any file is written.
    EXPECT_NE(loc_.LoadFolder(dir_.path()).at(0).find("holds no language file"), std::string::npos);
    EXPECT_NE(loc_.LoadFile(dir_ / "xx.json").at(0).find("xx.json: cannot open the file"),
              std::string::npos);
    // This folder is still there when LoadFolder runs below, where it must not add a third error.
    fs::create_directory(dir_ / "sub.json");
    EXPECT_NE(loc_.LoadFile(dir_ / "sub.json").at(0).find("is a folder"), std::string::npos);

    // One bad file does not stop the good ones; a second "English" clashes.
    WriteStarterPair();
    Write("broken.json", "{");
    Write("english.json", R"({"language": "english", "terms": {}})");
    const std::vector<std::string> errors = loc_.LoadFolder(dir_.path());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken.json: not valid JSON"), std::string::npos) << errors[0];
    // en.json is loaded before english.json, so the starter file keeps the name and the later one
    // is refused. The names clash although they differ in case.
    EXPECT_NE(errors[1].find("english.json: language \"english\" (english) clashes with the loaded "
                             "language \"English\" (en)"),
              std::string::npos)
        << errors[1];
    ASSERT_EQ(loc_.Languages().size(), 2u);
    EXPECT_EQ(loc_.Get("Play"), "Play");
}

TEST_F(LocalizationTest, AddLanguageFromARecord) {
    // The fields are code, name and terms. As the first language added, Spanish becomes current
    // without a SetLanguage call.
    EXPECT_TRUE(loc_.AddLanguage({"es", "Español", {{"Play", "Jugar"}}}).empty());
    EXPECT_EQ(loc_.Get("Play"), "Jugar");
    EXPECT_FALSE(loc_.AddLanguage({"", "Nameless", {}}).empty());
    EXPECT_FALSE(loc_.AddLanguage({"xx", "", {}}).empty());
    // The code is new, but the name matches "Español" apart from case. With the empty code and the
    // empty name above, that makes the three logged errors.
    EXPECT_FALSE(loc_.AddLanguage({"sp", "español", {}}).empty());
    EXPECT_EQ(loc_.Languages().size(), 1u);
    EXPECT_EQ(log_.Count(LogLevel::Error), 3u);
}

// The shipped files: all load, and every language has a text for every English term.
TEST(LocalizationAssets, EveryLanguageTranslatesEveryEnglishTerm) {
    const char* env = std::getenv("DUEL_ASSETS");
    const fs::path folder = fs::path(env != nullptr ? env : "assets") / "localization";
    Localization loc;
    const std::vector<std::string> errors = loc.LoadFolder(folder);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_GE(loc.Languages().size(), 2u);
    ASSERT_TRUE(loc.SetLanguage("en"));
    // Looked up in the English file itself: the loop below compares languages with English, so it
    // would not notice a term dropped from all of them.
    const std::vector<std::string> starter = {"Play", "Continue", "Level", "Revive", "NoThanks"};

    LanguageFile english;
    std::ifstream in(folder / "en.json");
    // The extra parentheses around the first iterator are needed; without them this line would
    // declare a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> parseErrors;
    // Parsed separately to get the full set of English terms to walk through.
    ASSERT_TRUE(ParseLanguageFile(text, "en", "en.json", english, parseErrors));
    for (const std::string& term : starter) EXPECT_TRUE(english.terms.contains(term)) << term;

    for (const Localization::Language& language : loc.Languages()) {
        ASSERT_TRUE(loc.SetLanguage(language.code));
        for (const auto& [term, englishText] : english.terms) {
            // Has is needed beside Get, because Get returns the key for a missing term and the key
            // is not empty.
            EXPECT_TRUE(loc.Has(term)) << language.code << " lacks " << term;
            EXPECT_FALSE(loc.Get(term).empty()) << language.code << ": " << term;
        }
    }
}

}  // namespace
}  // namespace duel
