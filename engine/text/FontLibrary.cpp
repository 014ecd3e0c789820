/*
 * Turns a character, a weight and a region into a face and a glyph index, opening font files as
 * they are needed. Find walks a chain of face ids, Load builds a face from the first usable
 * candidate file, and ReadFontFile looks for that file in the search directories. Each stage
 * remembers its results, failures included, until Reset. Advance and Kerning consult loaded faces
 * without loading any, so they expect a GlyphRef from an earlier Find, while Metrics loads the
 * face it needs.
 */
#include "engine/text/FontLibrary.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct FileChoice {
    const char* file;
    int faceIndex;
};

// Where each face can come from, best first: a subset written for the browser build, then the
// full file of the Debian package. Face ids: style * kScripts + script.
const std::vector<FileChoice>& Choices(int face) {
    // Rows are in face id order, and the CJK rows follow the order of CjkRegion, because Find
    // computes ids from the enum values. Bold Japanese is 1 * 6 + 2 + 2 = 10, the
    // NotoSansCJKjp-Bold row. The number beside a .ttc file selects a face inside that collection.
    static const std::vector<FileChoice> table[FontLibrary::kFaceCount] = {
        {{"NotoSans-Regular.ttf", 0}},
        {{"NotoSansThai-Regular.ttf", 0}},
        {{"NotoSansCJKsc-Regular.otf", 0}, {"NotoSansCJK-Regular.ttc", 2}},
        {{"NotoSansCJKtc-Regular.otf", 0}, {"NotoSansCJK-Regular.ttc", 3}},
        {{"NotoSansCJKjp-Regular.otf", 0}, {"NotoSansCJK-Regular.ttc", 0}},
        {{"NotoSansCJKkr-Regular.otf", 0}, {"NotoSansCJK-Regular.ttc", 1}},
        {{"NotoSans-Bold.ttf", 0}},
        {{"NotoSansThai-Bold.ttf", 0}},
        {{"NotoSansCJKsc-Bold.otf", 0}, {"NotoSansCJK-Bold.ttc", 2}},
        {{"NotoSansCJKtc-Bold.otf", 0}, {"NotoSansCJK-Bold.ttc", 3}},
        {{"NotoSansCJKjp-Bold.otf", 0}, {"NotoSansCJK-Bold.ttc", 0}},
        {{"NotoSansCJKkr-Bold.otf", 0}, {"NotoSansCJK-Bold.ttc", 1}},
    };
    return table[face];
}

constexpr int kLatin = 0, kThai = 1, kFirstCjk = 2;

bool IsFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string CodepointName(char32_t codepoint) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codepoint));
    return text;
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : directories_(DefaultSearchDirectories("assets")) {}

std::vector<std::string> FontLibrary::DefaultSearchDirectories(const std::string& assetsRoot) {
    return {assetsRoot + "/fonts", "/usr/share/fonts/truetype/noto",
            "/usr/share/fonts/opentype/noto"};
}

void FontLibrary::SetSearchDirectories(std::vector<std::string> directories) {
    // Font files are large: keep what is loaded when nothing changes.
    if (directories == directories_) return;
    directories_ = std::move(directories);
    Reset();
}

// Destroys the faces, so pointers obtained from Face or Load dangle afterwards. found_ must go
// with them, since its face ids were chosen by which files could be loaded at the time. The
// directories and the default region stay.
void FontLibrary::Reset() {
    state_.fill(SlotState::NotTried);
    for (auto& face : faces_)
        face.reset();
    files_.clear();
    found_.clear();
    missing_.clear();
}

std::shared_ptr<const FileBytes> FontLibrary::ReadFontFile(const std::string& fileName) {
    // A null entry is a remembered failure: a file added later stays unseen until Reset. Sharing
    // the bytes lets the CJK faces of one weight use a single .ttc that was opened once.
    if (auto it = files_.find(fileName); it != files_.end()) return it->second;
    for (const auto& directory : directories_) {
        std::string path = directory + "/" + fileName;
        if (!IsFile(path)) continue;
        auto bytes = FileBytes::Open(path);
        if (!bytes) continue;
        files_[fileName] = bytes;
        return bytes;
    }
    files_[fileName] = nullptr;
    return nullptr;
}

const FontFace* FontLibrary::Load(int face) {
    if (face < 0 || face >= kFaceCount) return nullptr;
    if (state_[face] == SlotState::Loaded) return faces_[face].get();
    if (state_[face] == SlotState::Unavailable) return nullptr;
    for (const auto& choice : Choices(face)) {
        auto bytes = ReadFontFile(choice.file);
        if (!bytes) continue;
        faces_[face] = FontFace::FromData(bytes, choice.faceIndex, choice.file);
        // A file that opens but holds no usable face falls through to the next choice.
        if (faces_[face]) {
            state_[face] = SlotState::Loaded;
            return faces_[face].get();
        }
    }
    // Keeps later lookups from trying the files and logging the warning again.
    state_[face] = SlotState::Unavailable;
    Log::Warning(std::string("Font not found: ") + Choices(face).front().file);
    return nullptr;
}

const FontFace* FontLibrary::Face(int face) const {
    if (face < 0 || face >= kFaceCount || state_[face] != SlotState::Loaded) return nullptr;
    return faces_[face].get();
}

GlyphRef FontLibrary::Find(char32_t codepoint, FontStyle style, CjkRegion region) {
    // Region in bits 0 to 3, style in bits 4 to 7, the character above them: U+0041 in Bold for
    // Japanese gives 0x4112.
    std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 8) |
                        (static_cast<std::uint64_t>(style) << 4) |
                        static_cast<std::uint64_t>(region);
    if (auto it = found_.find(key); it != found_.end()) return it->second;

    int first = static_cast<int>(style) * kScripts;
    int other = (1 - static_cast<int>(style)) * kScripts;
    int preferredCjk = kFirstCjk + static_cast<int>(region);
    // For Regular and Japanese the chain is 0, 1, 4, 2, 3, 5 and then 6, 7, 10, 8, 9, 11. Large
    // CJK files stay unopened while the Latin or Thai face has the character.
    std::vector<int> chain;
    for (int base : {first, other}) {
        chain.push_back(base + kLatin);
        chain.push_back(base + kThai);
        chain.push_back(base + preferredCjk);
        for (int script = kFirstCjk; script < kScripts; ++script)
            if (script != preferredCjk) chain.push_back(base + script);
    }

    GlyphRef result{first + kLatin, 0};
    bool found = false;
    for (int face : chain) {
        const FontFace* loaded = Load(face);
        if (!loaded) continue;
        if (int glyph = loaded->GlyphIndex(codepoint)) {
            result = {face, glyph};
            found = true;
            break;
        }
    }
    if (!found) {
        // The fallback is glyph 0 of this weight's Latin face, or of the other weight's if this
        // one cannot be loaded. If neither loads, the result still names a face, and Advance
        // answers with its fixed width.
        if (!Load(result.face)) result.face = other + kLatin;
        // The same character can miss under several style and region keys; the set limits the
        // warning to one per character until Reset.
        if (missing_.insert(codepoint).second)
            Log::Warning("No font has a glyph for " + CodepointName(codepoint));
    }
    found_.emplace(key, result);
    return result;
}

float FontLibrary::Advance(GlyphRef glyph) {
    const FontFace* face = Face(glyph.face);
    return face ? face->Advance(glyph.glyph) : 0.5f;
}

float FontLibrary::Kerning(GlyphRef left, GlyphRef right) {
    // Glyph indices have meaning within one face, so a pair from two faces has no kerning entry to
    // look up.
    if (left.face != right.face) return 0.0f;
    const FontFace* face = Face(left.face);
    return face ? face->Kerning(left.glyph, right.glyph) : 0.0f;
}

LineMetrics FontLibrary::Metrics(FontStyle style) {
    int base = static_cast<int>(style) * kScripts;
    if (const FontFace* face = Load(base + kLatin)) return face->Metrics();
    // base is 0 or kScripts, so the subtraction switches weight: 0 becomes 6 and 6 becomes 0.
    if (const FontFace* face = Load((kScripts - base) + kLatin)) return face->Metrics();
    return {};
}

}  // namespace engine
