#pragma once
#include <string>
#include <vector>

// Where the game's texts come from, for the data check.
namespace text_keys {

// The placeholders of a text in order of appearance: "{0}", "{1}", … and the two characters
// backslash and n. A brace that is not part of a placeholder is reported in `stray`.
std::vector<std::string> Placeholders(const std::string& text, bool& stray);

struct LayoutKey {
    std::string file;
    std::string key;  // empty when the proxy names none (a fault)
};

// The language keys of every layout (*.json) below `folder`, searched recursively, read as the
// engine reads them (the current resources' templates, with their pieces included). A node
// with a "LangProxy" component shows a translated text: its key is the proxy's "key"
// parameter, or, when that is empty, the "text" parameter of the node's "Text" component (the
// authored content). Files that are not templates are reported with the key
// "<not a template>".
std::vector<LayoutKey> LayoutKeys(const std::string& folder);

// The keys of a list file: one per line, "#" comments and blank lines skipped.
std::vector<std::string> ListedKeys(const std::string& path, bool& found);

}  // namespace text_keys
