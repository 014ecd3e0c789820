#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/storage/SaveFile.h"

namespace engine {

// The preference store: typed values in memory, written to disk only by Flush. A flush writes the
// whole image to a temporary file, syncs it, renames it over the save, keeping the previous save
// as a backup, and syncs the folder (where the platform has one to sync); a crash or a power cut
// at any moment leaves the previous or the new flush. Loading a damaged save falls back to the
// backup, then to an empty store, with one error line naming the file. A save that an editor
// gave a byte-order mark or CR LF line ends is not damaged; a key repeated in it keeps its last
// value, with a warning.
class PrefStore {
  public:
    // An empty store that keeps its files in `directory` (created on the first flush), each
    // opening with the line `formatLine`: the name the program gives its saves. With no directory
    // it lives in memory only; so it does, with an error line, when the name is empty or is not
    // one line.
    PrefStore(std::string directory, std::string formatLine, std::string fileName = "prefs.sav");
    // The index points into the map: a store is never copied.
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Reads the save (or its backup). Returns false when nothing usable was found.
    bool Load();
    // Writes the memory image; false (and an error line) when the disk refused.
    bool Flush();
    // Puts `values` in the place of every value and writes them. The values held until now are
    // written first, so that the save they make becomes the backup; it is also kept as
    // ReplacedPath() until the next replacement. False (and an error line) when the disk
    // refused; the memory holds the new values either way.
    bool ReplaceAll(PrefMap values);

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, const std::string& defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    size_t Count() const { return values_.size(); }
    const PrefMap& Values() const { return values_; }

    const std::string& Directory() const { return directory_; }
    std::string MainPath() const;
    std::string BackupPath() const;
    std::string ReplacedPath() const;
    // Called after each successful flush (the browser build syncs its storage there).
    void SetAfterFlush(std::function<void()> hook) { afterFlush_ = std::move(hook); }

    // The store the game uses; set by the engine at start-up.
    static PrefStore& Current();
    static bool HasCurrent();
    static void SetCurrent(PrefStore* store);

  private:
    bool LoadFile(const std::string& path, bool& existed);
    PrefMap::iterator Find(std::string_view key);
    PrefMap::const_iterator Find(std::string_view key) const;
    template <typename T>
    void Put(std::string_view key, T&& value);
    // Builds the index again after `values_` was replaced as a whole.
    void Reindex();
    void SyncDirectory();

    std::string directory_;
    std::string formatLine_;
    std::string fileName_;
    PrefMap values_;
    // The keys of `values_` by hash: the game reads and writes some of them every frame, and the
    // sorted map (kept for the file's order) compares long shared prefixes on every lookup.
    std::unordered_map<std::string_view, PrefMap::iterator> index_;
    bool mainDamaged_ = false;
#ifndef __EMSCRIPTEN__
    bool directorySyncFailed_ = false;  // said once until a sync succeeds again
#endif
    std::function<void()> afterFlush_;
};

}  // namespace engine
