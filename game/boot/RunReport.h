#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/Args.h"

class AutoPlayer;

// What a run has done, for the checks of long and scripted runs: while it lives it counts the
// log's warnings and errors and the planes that took off; Summary() writes the game's figures as
// JSON. Numbers that are not finite are written as the strings "NaN", "Infinity", "-Infinity".
//
// Error lines that only say that a window's layout is missing from the assets (the window is not
// in the game yet) are listed by window under "missingLayouts" and not counted as errors.
class RunReport {
  public:
    RunReport();
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Everything: time, balances, worlds and their lines, income, departures, pools, log lines,
    // the campaign's levels and, with a player, its purchases, battles and collected pots.
    nlohmann::json Summary(const AutoPlayer* player) const;
    // Only what a save keeps, as it keeps it: balances (to 15 significant digits), the current
    // and highest world, and the state, level and prestige step of every line of every unlocked
    // world with its upgrade lines. A restart from the save gives the same figures.
    static nlohmann::json SavedFigures();
    // Per pooled object name: instances in use and idle.
    static nlohmann::json Pools();

    int Errors() const { return errors_.count; }
    int Departures() const { return departures_; }

    // The window whose layout is missing, when an error line says only that; empty otherwise.
    static std::string MissingLayout(const std::string& line);

  private:
    struct Lines {
        int count = 0;
        std::vector<std::string> first;
        void Add(const std::string& line);
        nlohmann::json ToJson() const;
    };

    void PlaneFlyOut(const Args& args);

    int sink_ = -1;
    Lines errors_, warnings_;
    std::vector<std::string> missingLayouts_;
    int departures_ = 0;
};

// A double as JSON: the number, or its name when it is not finite.
nlohmann::json JsonNumber(double value);

// The diamonds earned and spent by source, with both totals (Summary's "diamondLedger").
class DiamondLedger;
nlohmann::json DiamondLedgerJson(const DiamondLedger& ledger);
