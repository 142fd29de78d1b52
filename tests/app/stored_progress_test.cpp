// Every game's stored money, records, unlocks and choices under a store that cannot be read at
// start, and under two sessions on one data folder. Each row is a game played to its end (or a
// shop used) by a script, as a player would; what a session on a readable store leaves in the
// file (run through the built binary) is what the row's session must leave too:
//
// - alone: the store cannot be read (or, on a full disk, cannot be written) when the session starts
//   and comes back during it; at the end the file holds what a session on a readable store leaves:
//   saved value + this session's change (records: the larger), saved values nobody touched as
//   they were.
// - shared: a second session (the built binary) plays a whole game on the same folder while this
//   one is open; at the end the file holds both sessions' changes: the saved money plus both
//   earnings less both prices, the larger record, every unlock, the last choice made.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/frame_runner.h"
#include "app/input_script.h"
#include "app/run_setup.h"
#include "app/runner_options.h"
#include "app/script_player.h"
#include "helpers/faulty_disk.h"
#include "helpers/run_process.h"
#include "helpers/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/storage/settings_store.h"
#include "platform/input/screen.h"

namespace {

using Platform::SettingValue;
using TestSupport::FaultyDisk;
using TestSupport::TempFolder;

// A record where less is better (a pause between shots) keeps the smaller.
enum class Kind { Wallet, Record, FallingRecord, Unlock, Choice };

struct StoredKey {
    const char* key;
    Kind kind;
};

struct ProgressCase {
    const char* name;
    const char* scene;
    const char* param;  // a --param, or empty
    std::vector<std::pair<std::string, SettingValue>> saved;
    const char* other;  // the script the second session plays on the shared folder
    const char* play;   // the script this session plays
    bool spends;        // the script buys in a shop
    std::vector<StoredKey> keys;
};

void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }

// A dump's lines as key -> value text.
using Dump = std::map<std::string, std::string>;

Dump DumpOf(const std::string& text) {
    Dump dump;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        const std::string line = text.substr(start, nl - start);
        start = nl == std::string::npos ? text.size() : nl + 1;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 != std::string::npos) dump[line.substr(0, tab1)] = line.substr(tab2 + 1);
    }
    return dump;
}

Dump FileHolds(const std::string& folder) {
    Dump dump;
    Platform::SettingsStore store(folder + "/settings.db");
    for (const Platform::SettingEntry& e : store.Entries()) dump[e.key] = e.value;
    return dump;
}

void Save(const std::string& folder, const ProgressCase& c) {
    Platform::SettingsStore store(folder + "/settings.db");
    for (const auto& [key, value] : c.saved) {
        if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        else store.SetString(key, std::get<std::string>(value));
    }
}

std::string WriteScript(const TempFolder& folder, const std::string& name, const std::string& text) {
    const std::string file = folder.File(name);
    std::ofstream(file) << text;
    return file;
}

std::vector<std::string> ArgsFor(const ProgressCase& c, const std::string& dataDir) {
    std::vector<std::string> args{"--headless", "--scene", c.scene, "--data-dir", dataDir};
    if (*c.param) args.insert(args.end(), {"--param", c.param});
    return args;
}

// The built binary playing `script` on `dataDir`; what it leaves in the file.
Dump PlayInBinary(const ProgressCase& c, const std::string& dataDir, const std::string& script) {
    TempFolder scripts;
    std::vector<std::string> args = ArgsFor(c, dataDir);
    args.insert(args.end(), {"--input", WriteScript(scripts, "play.txt", script), "--dump-settings"});
    const TestSupport::ProcessResult run = TestSupport::RunProcess(POCKET_BINARY, args);
    EXPECT_EQ(run.status, 0) << run.err;
    return DumpOf(run.out);
}

// A headless session of the app in this process, as the runner makes one, opened on its scene.
class Session {
public:
    Session(const ProgressCase& c, const std::string& dataDir) {
        std::vector<std::string> args{"pocket-arcade"};
        for (const std::string& a : ArgsFor(c, dataDir)) args.push_back(a);
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        options_ = App::ParseRunnerOptions(int(argv.size()), argv.data()).options;
        engine_.emplace(App::EngineOptionsFor(options_));
        App::StartServices(*engine_, options_, true);
        Platform::Screen::SetSize(options_.windowWidth, options_.windowHeight);
        engine_->LoadSceneNow(c.scene);
        Step();
    }

    // Plays `script` to its quit.
    void Play(const std::string& script) {
        App::ScriptPlayer player(App::ParseInputScript(script));
        Platform::Input& input = engine_->GetSystem<Platform::InputSystem>()->input();
        App::FrameRunner frames(*engine_, input, {&player, nullptr, nullptr});
        while (!engine_->quitRequested() && frames.frames() < 60 * 60) frames.Run(1.0f / 60);
    }
    void Step() {
        App::FrameRunner frames(*engine_, engine_->GetSystem<Platform::InputSystem>()->input(), {});
        frames.Run(1.0f / 60);
    }

private:
    App::RunnerOptions options_;
    std::optional<Platform::Engine> engine_;
};

enum class Fault { Unreachable, Held, Full };

// Another program holding the store: its exclusive lock keeps every other connection out until
// it closes the file.
class HeldFile {
public:
    explicit HeldFile(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM settings;", nullptr,
                     nullptr, nullptr);
    }
    ~HeldFile() { sqlite3_close(db_); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    sqlite3* db_ = nullptr;
};

double Number(const std::string& text) { return text.empty() ? 0 : std::stod(text); }

std::string Text(double value, bool isInt) {
    return isInt ? std::to_string((long long)value) : Platform::FormatFloat(float(value));
}

class StoredProgress : public ::testing::TestWithParam<ProgressCase> {
protected:
    StoredProgress() {
        Platform::Log::SetEcho(false);
        Platform::Log::Clear();
    }
    ~StoredProgress() override { Platform::Log::SetEcho(true); }
};

TEST_P(StoredProgress, ASessionThatCouldNotReadOrWriteTheStoreLeavesWhatAReadableOneLeaves) {
    const ProgressCase& c = GetParam();
    TempFolder readable;
    Save(readable.path(), c);
    const Dump expected = PlayInBinary(c, readable.path(), c.play);
    // The file cannot be opened at all, another program holds it locked, or it is read but every
    // write is refused (a full disk).
    for (const Fault fault : {Fault::Unreachable, Fault::Held, Fault::Full}) {
        SCOPED_TRACE(fault == Fault::Full ? "full disk" : fault == Fault::Held ? "held" : "unreachable");
        TempFolder faulty;
        Save(faulty.path(), c);
        {
            FaultyDisk disk;
            std::optional<HeldFile> held;
            if (fault == Fault::Held) held.emplace(faulty.path() + "/settings.db");
            else disk.Set(fault == Fault::Full ? FaultyDisk::Fault::Full : FaultyDisk::Fault::Unreachable);
            Session session(c, faulty.path());
            const auto comeBack = [&] {
                held.reset();
                disk.Set(FaultyDisk::Fault::None);
            };
            if (c.spends) {
                // A purchase waits for the store to be read: it is tried again a second after it
                // refused, and the shop spends what it then holds.
                comeBack();
                std::this_thread::sleep_for(std::chrono::milliseconds(1100));
                session.Play(c.play);
            } else {
                session.Play(c.play);  // the whole game before the store takes a write
                comeBack();
            }
        }  // the session ends, and what it holds reaches the file
        const Dump file = FileHolds(faulty.path());
        for (const StoredKey& k : c.keys) {
            SCOPED_TRACE(k.key);
            EXPECT_EQ(file.count(k.key) ? file.at(k.key) : "<absent>",
                      expected.count(k.key) ? expected.at(k.key) : "<absent>");
        }
    }
}

TEST_P(StoredProgress, TwoSessionsOnOneFolderKeepBothSessionsChanges) {
    const ProgressCase& c = GetParam();
    TempFolder alone1, alone2, shared;
    for (const TempFolder* f : {&alone1, &alone2, &shared}) Save(f->path(), c);
    const Dump first = PlayInBinary(c, alone1.path(), c.other);
    const Dump second = PlayInBinary(c, alone2.path(), c.play);
    {
        Session session(c, shared.path());
        PlayInBinary(c, shared.path(), c.other);  // a whole game of another session meanwhile
        session.Play(c.play);
    }
    const Dump file = FileHolds(shared.path());
    std::map<std::string, SettingValue> saved(c.saved.begin(), c.saved.end());
    for (const StoredKey& k : c.keys) {
        SCOPED_TRACE(k.key);
        const std::string a = first.count(k.key) ? first.at(k.key) : "";
        const std::string b = second.count(k.key) ? second.at(k.key) : "";
        const auto was = saved.find(k.key);
        const bool isInt = was == saved.end() || std::holds_alternative<int>(was->second);
        const double before = was == saved.end() ? 0
                              : isInt            ? double(std::get<int>(was->second))
                                                 : double(std::get<float>(was->second));
        std::string expected;
        switch (k.kind) {
            case Kind::Wallet: expected = Text(Number(a) + Number(b) - before, true); break;
            case Kind::Record:
            case Kind::Unlock: expected = b.empty() || (!a.empty() && Number(a) >= Number(b)) ? a : b; break;
            case Kind::FallingRecord: expected = b.empty() || (!a.empty() && Number(a) <= Number(b)) ? a : b; break;
            case Kind::Choice: expected = b != Text(before, isInt) || a.empty() ? b : a; break;
        }
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(file.count(k.key) ? file.at(k.key) : "<absent>", expected);
    }
}

// Money one session spent is not spent again by another: a purchase checks what the file holds.
TEST(StoredProgressOfTwoSessions, CoinsSpentByOneSessionAreNotSpentAgainByTheOther) {
    const ProgressCase shop{"lane_shop", "DunMenu", "open=shop", {{"Dunmarra_Coins", 400}}, "", "", false, {}};
    TempFolder shared;
    Save(shared.path(), shop);
    {
        Session session(shop, shared.path());  // opens the shop showing 400
        PlayInBinary(shop, shared.path(), "0.2 send CharacterShop BuyItem 2\n1 quit\n");  // 300 spent meanwhile
        session.Play("0.2 send CharacterShop BuyItem 1\n1 quit\n");  // 150 more than is left
    }
    const Dump file = FileHolds(shared.path());
    EXPECT_EQ(file.at("Dunmarra_Coins"), "100");
    EXPECT_EQ(file.at("Dunmarra_NibUnlock"), "1");
    EXPECT_EQ(file.count("Dunmarra_BrambleUnlock"), 0u);
    EXPECT_EQ(file.at("Dunmarra_CurrentPlayer"), "2");
}

const ProgressCase kCases[] = {
    {"shooter_game_over", "Level1", "",
     {{"Money", 5000}, {"Level1HighScore", 900.0f}},
     "0.2 send GameController ChangeScore 3000\n0.3 send GameController GameOver 0\n2 quit\n",
     "0.2 send GameController ChangeScore 400\n0.3 send GameController GameOver 0\n2 quit\n", false,
     {{"Money", Kind::Wallet}, {"Level1HighScore", Kind::Record}}},
    {"shooter_victories", "Level2", "",
     {{"Money", 5000}, {"Level2Ardentor_HighScore", 1000.0f}},
     "0.2 send GameController ChangeScore 5000\n0.3 send GameController Victory 0\n2 quit\n",
     "0.2 send GameController ChangeScore 2000\n0.3 send GameController Victory 0\n2 quit\n", false,
     {{"Money", Kind::Wallet}, {"Level2Ardentor_HighScore", Kind::Record}}},
    {"shooter_shop", "VexMenu", "open=shop",
     {{"Money", 40000}},
     "0.2 send ShopCanvas ChangeItem 1\n0.3 send ShopCanvas SelectItem\n0.4 send ShopCanvas AddHealth\n1 quit\n",
     "0.2 send ShopCanvas ChangeItem 3\n0.3 send ShopCanvas SelectItem\n0.4 send ShopCanvas AddFireRate\n1 quit\n", true,
     {{"Money", Kind::Wallet}, {"VexUnit_Striker", Kind::Unlock}, {"VexUnit_Phantom", Kind::Unlock},
      {"Ardentor_CurrentPlayer", Kind::Choice}, {"Ardo_Striker_health", Kind::Record},
      {"Ardo_Phantom_fireRate", Kind::FallingRecord}}},
    {"lane_game_over", "DunLevel1", "",
     {{"Dunmarra_Coins", 5000}, {"DunLevel1Dunmarra_HighScore", 900}},
     "0.2 send GameController ChangeScore 1200\n0.3 send GameController GameOver 0\n2 quit\n",
     "0.2 send GameController ChangeScore 130\n0.3 send GameController GameOver 0\n2 quit\n", false,
     {{"Dunmarra_Coins", Kind::Wallet}, {"DunLevel1Dunmarra_HighScore", Kind::Record}}},
    {"lane_shop", "DunMenu", "open=shop",
     {{"Dunmarra_Coins", 5000}},
     "0.2 send CharacterShop BuyItem 1\n1 quit\n",
     "0.2 send CharacterShop BuyItem 2\n1 quit\n", true,
     {{"Dunmarra_Coins", Kind::Wallet}, {"Dunmarra_BrambleUnlock", Kind::Unlock},
      {"Dunmarra_NibUnlock", Kind::Unlock}, {"Dunmarra_CurrentPlayer", Kind::Choice}}},
    {"coin_chase_game_over", "PelGame", "",
     {{"PelGameQuillby_HighScore", 99999.0f}},
     "0.2 send GameController ChangeScore 120000\n0.3 send GameController GameOver 0\n4 quit\n",
     "0.2 send GameController ChangeScore 2520\n0.3 send GameController GameOver 0\n4 quit\n", false,
     {{"PelGameQuillby_HighScore", Kind::Record}}},
    {"sound_switch", "Hub", "",
     {{"SoundVolume", 1.0f}},
     "0.2 click HubCanvas/SoundButton\n0.3 click HubCanvas/SoundButton\n1 quit\n",
     "0.2 click HubCanvas/SoundButton\n1 quit\n", false,
     {{"SoundVolume", Kind::Choice}}},
};

INSTANTIATE_TEST_SUITE_P(EveryGame, StoredProgress, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
