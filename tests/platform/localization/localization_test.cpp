/*
 * Checks the path of a phrase from JSON files through PhraseBook to the text a LocalizationService
 * returns. Some tests read the phrase files the games ship with, others write small files into a
 * temporary folder and load those. Tests of the stored language start an Engine twice on the same
 * data folder, as two runs of a game would. Problems in the input are expected to be logged while
 * lookups go on working, so most tests check the log's count as well as the text.
 */
#include "platform/localization/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "helpers/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/storage/settings.h"

namespace Platform {
namespace {

// The log is shared by the whole process, so each test starts by clearing it, or counts would
// include earlier tests' lines. Echo is off while errors are provoked on purpose and is turned on
// again afterwards for other tests. The data folder is a temporary one, which keeps stored
// settings apart from real ones.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        Log::SetEcho(false);
        Log::Clear();
        options.dataDir = folder.path();
    }
    ~LocalizationTest() override { Log::SetEcho(true); }

    TestSupport::TempFolder folder;
    EngineOptions options;
};

TEST_F(LocalizationTest, EveryPhraseTheGamesUseHasBothTexts) {
    const struct {
        const char* phrase;
        const char* english;
        const char* chinese;
    } cases[] = {
        {"ROUND", "ROUND", "回合"},
        {"FAST", "FAST", "快速"},
        {"HORDE", "HORDE", "群袭"},
        {"FINAL", "FINAL", "决战"},
        {"GET", "GET", "获得"},
        {"STARS", "STARS", "星"},
        {"GO!", "GO!", "出发！"},
        {"SCORE", "SCORE", "得分"},
        {"HIGH SCORE", "HIGH SCORE", "最高分"},
        {"LEVEL ", "LEVEL ", "关卡 "},
    };
    const PhraseBook& book = PhraseBook::Shipped();
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        // The null checks assert rather than expect, because the lines below dereference the
        // results.
        ASSERT_NE(book.Find(Language::English, c.phrase), nullptr);
        ASSERT_NE(book.Find(Language::Chinese, c.phrase), nullptr);
        EXPECT_EQ(*book.Find(Language::English, c.phrase), c.english);
        EXPECT_EQ(*book.Find(Language::Chinese, c.phrase), c.chinese);
    }
}

// A Chinese sentence takes full-width marks (，。！？：；（）), and a phrase that two files give
// reads the same in both: the book keeps only the last, so the other would be a silent rename.
TEST_F(LocalizationTest, ShippedChineseTextsUseFullWidthMarksAndAPhraseReadsTheSameInEveryFile) {
    // Bytes after the first in a UTF-8 character are 80..BF, so they cannot be taken for a lead
    // byte. Texts without ideographs, such as plain numbers, are left out of the check on marks.
    const auto hasIdeograph = [](const std::string& text) {
        // U+4E00..U+9FFF are three bytes in UTF-8, led by E4..E9.
        for (unsigned char c : text)
            if (c >= 0xE4 && c <= 0xE9) return true;
        return false;
    };
    std::map<std::string, std::pair<std::string, nlohmann::json>> seen;  // phrase: file, texts
    for (const auto& entry : std::filesystem::directory_iterator(Resources::AssetDirectory() / "localization")) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = entry.path().filename().string();
        std::ifstream in(entry.path());
        const nlohmann::json root = nlohmann::json::parse(in);
        for (const auto& [phrase, texts] : root.at("phrases").items()) {
            SCOPED_TRACE(file + ": " + phrase);
            const std::string chinese = texts.value("Chinese", "");
            if (hasIdeograph(chinese)) {
                // Searching byte by byte is sound here, since no byte of a multi-byte UTF-8
                // character equals an ASCII mark.
                EXPECT_EQ(chinese.find_first_of(",.!?:;()"), std::string::npos) << chinese;
            }
            // try_emplace leaves an entry that is already there alone, so the comparison is with
            // the first file that gave the phrase. It covers the texts of every language, and the
            // order in which the folder is walked makes no difference to whether it fails.
            const auto [it, fresh] = seen.try_emplace(phrase, file, texts);
            if (!fresh) {
                EXPECT_EQ(it->second.second, texts) << "also in " << it->second.first;
            }
        }
    }
    // With no phrase files the loops above would check nothing and pass.
    EXPECT_FALSE(seen.empty());
}

TEST_F(LocalizationTest, StartsInEnglishAndKeepsTheChosenLanguageInStoredSettings) {
    {
        // The inner scope ends this engine before the second one starts on the same folder, so the
        // second has to take the language from the stored settings.
        Engine engine(options);
        EXPECT_EQ(Localization::CurrentLanguage(), "English");
        EXPECT_EQ(Localization::GetText("SCORE"), "SCORE");
        EXPECT_TRUE(Localization::SetCurrentLanguage("Chinese"));
        EXPECT_EQ(Localization::GetText("SCORE"), "得分");
        // A phrase the book does not know comes back as its own name.
        EXPECT_EQ(Localization::GetText("NoSuchStage"), "NoSuchStage");
    }
    Engine engine(options);
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
    EXPECT_EQ(Settings::GetString("Language"), "Chinese");
    EXPECT_EQ(Localization::GetText("LEVEL "), "关卡 ");
}

TEST_F(LocalizationTest, AnUnknownLanguageIsRejectedAndAnUnknownStoredOneFallsBackToEnglish) {
    {
        Engine engine(options);
        Localization::SetCurrentLanguage("Chinese");
        // Language names are matched with their case, and a refused name leaves the current
        // language as it was.
        EXPECT_FALSE(Localization::SetCurrentLanguage("chinese"));
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Unknown language \"chinese\""));
        EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
        // Written straight to the settings, because SetCurrentLanguage would refuse the name and
        // never store it.
        Settings::Store().SetString("Language", "Klingon");
    }
    // Drops the warning about "chinese", so that what is found next comes from the second start.
    Log::Clear();
    Engine engine(options);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "\"Klingon\""));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, ABrokenPhraseFileIsReportedOnceAndPhraseNamesAreShown) {
    const struct {
        const char* name;
        const char* content;  // null: no file at all
        const char* message;
    } cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"not json", "{ \"phrases\": { \"SCORE\": ", "is not valid JSON"},
        {"wrong shape", "[1, 2, 3]", "has no \"phrases\" object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(std::string(c.name) + ".json");
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before Load reads it.
        if (c.content) std::ofstream(path) << c.content;
        Log::Clear();
        const PhraseBook book = PhraseBook::Load(path);
        ASSERT_EQ(Log::Count(LogLevel::Error), 1);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, path));
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.message));
        SettingsStore settings;
        // A book that failed to load is still usable: the service finds nothing in it and falls
        // back to the phrase's name.
        LocalizationService service(settings, book);
        EXPECT_EQ(service.GetText("HIGH SCORE"), "HIGH SCORE");
    }
}

TEST_F(LocalizationTest, ABadEntryIsSkippedAndTheRestOfTheFileStillCounts) {
    const std::string path = folder.File("phrases.json");
    // Two errors are due: one for SCORE's Chinese text, a number, and one for GET, which is a
    // string instead of an object. STARS merely lacks an English text, which is no error.
    std::ofstream(path) << R"({"phrases": {"SCORE": {"English": "Score", "Chinese": 5},
                                            "GET": "get", "STARS": {"Chinese": "星"}}})";
    const PhraseBook book = PhraseBook::Load(path);
    EXPECT_EQ(Log::Count(LogLevel::Error), 2);
    SettingsStore settings;
    LocalizationService service(settings, book);
    EXPECT_EQ(service.GetText("SCORE"), "Score");
    EXPECT_EQ(service.GetText("GET"), "GET");
    service.SetCurrentLanguage("Chinese");
    // SCORE's English text is "Score", so this shows that a missing translation falls back to the
    // phrase itself and not to the other language.
    EXPECT_EQ(service.GetText("SCORE"), "SCORE");
    EXPECT_EQ(service.GetText("STARS"), "星");
}

TEST_F(LocalizationTest, AFolderOfPhraseFilesIsReadInNameOrderAndOtherFilesAreIgnored) {
    // The b file is written first so that creation order differs from name order. Read by name, it
    // comes second and its "Points" replaces "Score", while GET from the a file stays: files are
    // merged phrase by phrase.
    std::ofstream(folder.File("b_game.json")) << R"({"phrases": {"SCORE": {"English": "Points"}}})";
    std::ofstream(folder.File("a_shared.json"))
        << R"({"phrases": {"SCORE": {"English": "Score"}, "GET": {"English": "Get"}}})";
    // Reading this as JSON would log an error, so the zero count below shows that it was skipped.
    std::ofstream(folder.File("notes.txt")) << "not a phrase file";
    const PhraseBook book = PhraseBook::LoadFolder(folder.File(""));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    SettingsStore settings;
    LocalizationService service(settings, book);
    EXPECT_EQ(service.GetText("SCORE"), "Points");
    EXPECT_EQ(service.GetText("GET"), "Get");
}

TEST_F(LocalizationTest, AFolderWithoutPhraseFilesIsOneErrorNamingIt) {
    const PhraseBook book = PhraseBook::LoadFolder(folder.File("missing"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "missing"));
}

}  // namespace
}  // namespace Platform
