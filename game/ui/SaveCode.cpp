/*
 * Wraps the stored progress in two layers, the save's own encoding and then Base64, and takes them
 * off again in the opposite order. Read does the unwrapping for both Check and Import, so the two
 * judge a code alike. Import touches the store only after the last refusal, then hands over to the
 * restart.
 */
#include "ui/SaveCode.h"

#include <optional>
#include <utility>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/SaveFile.h"
#include "shell/GameRestarter.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

namespace {

struct Checked {
    // Starts as Damaged, so the save decoder's failure path returns it unchanged; values is filled
    // only together with Good.
    SaveCode::Result result = SaveCode::Result::Damaged;
    std::optional<engine::PrefMap> values;
};

Checked Read(const std::string& code) {
    Checked checked;
    std::optional<std::string> text = engine::base64::Decode(code);
    if (!text) {
        engine::Log::Warning("Progress code refused: it is not a code of this game");
        checked.result = SaveCode::Result::NotACode;
        return checked;
    }
    engine::savefile::DecodeResult decoded =
        engine::savefile::Decode(*text, LocalSave::SAVE_FORMAT);
    if (!decoded.values) {
        engine::Log::Warning("Progress code refused: " + decoded.error);
        return checked;
    }
    checked.result = SaveCode::Result::Good;
    checked.values = std::move(decoded.values);
    return checked;
}

// The managers write what they hold only in memory.
void GatherProgress() {
    Send::SendMsg(SendType::SaveGame);
}

}  // namespace

std::string SaveCode::Export() {
    GatherProgress();
    const engine::PrefStore& store = engine::PrefStore::Current();
    return engine::base64::Encode(engine::savefile::Encode(store.Values(), LocalSave::SAVE_FORMAT));
}

SaveCode::Result SaveCode::Check(const std::string& code) {
    return Read(code).result;
}

SaveCode::Result SaveCode::Import(const std::string& code, std::function<void()> afterStart) {
    Checked checked = Read(code);
    if (checked.result != Result::Good) return checked.result;
    // Managers still running on the old progress would write it over the new one.
    if (!GameRestarter::IsProvided()) {
        engine::Log::Error("Progress import refused: the game cannot start again in place");
        return Result::NoRestart;
    }
    // The store must hold the latest old progress before ReplaceAll, because that is what becomes
    // the backup. Gathered afterwards, the managers' old values would land on top of the imported
    // ones.
    GatherProgress();
    engine::PrefStore::Current().ReplaceAll(std::move(*checked.values));
    engine::Log::Info("Progress imported: " + std::to_string(engine::PrefStore::Current().Count()) +
                      " values; the previous progress is the backup");
    // Reached only by a good code, so a refused import never runs afterStart.
    GameRestarter::Get().Restart(std::move(afterStart));
    return Result::Good;
}
