#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that iterates in insertion order: table rows are read back in file order (the worlds
// are built in the order of their rows), which a sorted map would lose.
template <typename K, typename V>
class OrderedMap {
  public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + it->second;
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    std::size_t count(const K& key) const { return index_.count(key); }

    // The value under `key`, or nullptr.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Adds at the end, or replaces the value of an existing key where it stands. True when the
    // key was new.
    bool InsertOrReplace(K key, V value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(std::move(key), std::move(value));
        } else {
            entries_[it->second].second = std::move(value);
        }
        return added;
    }

    void reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

  private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;
};
