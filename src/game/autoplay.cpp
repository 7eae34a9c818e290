// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Autoplay on the command line: see autoplay.h.
#include "game/autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "base/random.h"
#include "game/board_rules.h"
#include "game/coach.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "game/pop_particles.h"
#include "game/saved_game.h"

namespace br {

namespace {

// Plays whole games in a plain loop, with no drawing and no waiting. Each turn chooseBestMove
// leaves its choice in game.examplePlan, and the rules' own pickBall and actOnCell carry it out.
// The position lives in the global game record, so games run one after another and a game's line
// must be printed before the next game resets the record. runAutoplay exchanges gameHooks around
// the whole series; playAutoGame uses whatever hooks are set when it is called.
constexpr int32_t MAX_GAMES = 1000000;

// A whole decimal number in [low, high], nothing before or after it.
bool parseNumber(const char* text, int64_t low, int64_t high, int32_t& value) {
    if (!text || !*text) return false;
    const bool negative = *text == '-';
    const char* p = negative ? text + 1 : text;
    if (!*p) return false;
    int64_t v = 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        v = v * 10 + (*p - '0');
        // Checked after each digit, so v is at most 2^32 before the next multiplication and cannot
        // overflow 64 bits, however long the text.
        if (v > (int64_t(1) << 32)) return false;
    }
    if (negative) v = -v;
    if (v < low || v > high) return false;
    value = int32_t(v);
    return true;
}

// A finished game would also delete the player's saved game; here only the
// snapshot in memory is emptied, as that delete would.
void forgetSnapshotOnly() { invalidateSnapshot(); }
// Silent; only notes the sound of a move that removed nothing, which brings the new balls.
bool newBallsCame;
void silentSound(int32_t slot, int32_t) {
    if (slot >= GAME_SOUND_WOBBLE_1 && slot <= GAME_SOUND_WOBBLE_4) newBallsCame = true;
}
void noCrossFade() {}

const char* endName(AutoplayEnd end) {
    switch (end) {
        case END_FULL: return "full";
        case END_LIMIT: return "limit";
        default: return "stuck";
    }
}

}  // namespace

bool parseAutoplayArguments(int argc, char** argv, AutoplayOptions& options) {
    options = AutoplayOptions{0, 0, 1, -1, RULES_CLASSIC};
    bool haveGames = false, haveSeed = false, haveDifficulty = false, haveMoves = false, haveRules = false,
         havePlayer = false;
    for (int i = 1; i < argc; i += 2) {
        const char* name = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool* seen;
        bool ok;
        if (std::strcmp(name, "--autoplay") == 0) {
            seen = &haveGames;
            ok = parseNumber(value, 1, MAX_GAMES, options.games);
        } else if (std::strcmp(name, "--seed") == 0) {
            seen = &haveSeed;
            ok = parseNumber(value, INT32_MIN, INT32_MAX, options.seed);
        } else if (std::strcmp(name, "--difficulty") == 0) {
            seen = &haveDifficulty;
            ok = parseNumber(value, 1, 3, options.difficulty);
        } else if (std::strcmp(name, "--rules") == 0) {
            seen = &haveRules;
            options.ruleSet = findRuleSet(value);
            ok = options.ruleSet >= 0;
        } else if (std::strcmp(name, "--max-moves") == 0) {
            seen = &haveMoves;
            ok = parseNumber(value, 0, INT32_MAX, options.maxMoves);
        } else if (std::strcmp(name, "--player") == 0) {
            seen = &havePlayer;
            ok = value && (std::strcmp(value, "example") == 0 || std::strcmp(value, "coach") == 0);
            if (ok) options.player = std::strcmp(value, "coach") == 0 ? PLAYER_COACH : PLAYER_EXAMPLE;
            options.playerNamed = true;
        } else {
            return false;
        }
        if (!ok || *seen) return false;
        *seen = true;
    }
    // The last game's seed must be a number too.
    return haveGames && haveSeed && int64_t(options.seed) + options.games - 1 <= INT32_MAX;
}

namespace {

// The move the player chooses; false when it makes none.
bool decide(uint8_t player, ExamplePlan& plan, std::vector<double>* decisionMs) {
    if (player != PLAYER_COACH) {
        if (chooseBestMove() <= 0) return false;
        plan = game.examplePlan;
        return true;
    }
    const auto started = std::chrono::steady_clock::now();
    const CoachAdvice advice = adviseMove(seenPosition());
    if (decisionMs)
        decisionMs->push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    plan = ExamplePlan{advice.move.fromCol, advice.move.fromRow, advice.move.toCol, advice.move.toRow};
    return advice.found;
}

}  // namespace

AutoplayResult playAutoGame(int32_t seed, int32_t difficulty, int32_t maxMoves, int32_t ruleSet, uint8_t player,
                            std::vector<double>* decisionMs) {
    seedRandom(seed);
    resetGameState();
    game.ruleSet = uint8_t(ruleSet);
    game.difficulty = difficulty;
    setUpNewGame();
    clearPopParticles();

    AutoplayResult result{0, 0, END_STUCK, 0};
    for (;;) {
        if (game.gameEnded) {
            result.end = END_FULL;
            break;
        }
        if (maxMoves >= 0 && result.moves >= maxMoves) {
            result.end = END_LIMIT;
            break;
        }
        // On screen these balls would long have flown off; a full table
        // would skip the launch draws of later removals.
        clearPopParticles();
        ++result.decisions;
        ExamplePlan plan{};
        if (!decide(player, plan, decisionMs)) break;
        pickBall(plan.fromCol, plan.fromRow);
        if (game.selectedCol != plan.fromCol || game.selectedRow != plan.fromRow) break;
        newBallsCame = false;
        actOnCell(plan.toCol, plan.toRow);
        result.linesMoves += !newBallsCame;
        ++result.moves;
    }
    return result;
}

void runAutoplay(const AutoplayOptions& options, std::FILE* out) {
    const GameHooks kept = gameHooks;
    gameHooks = GameHooks{silentSound, noCrossFade, forgetSnapshotOnly};
    int64_t totalMoves = 0, totalDecisions = 0;
    std::vector<double> decisionMs;
    const auto started = std::chrono::steady_clock::now();
    // A player named on the command line adds its name and the moves that
    // removed a run to each line; without, the lines are the example's as
    // they always were.
    const char* playerName = options.player == PLAYER_COACH ? "coach" : "example";
    for (int32_t g = 0; g < options.games; ++g) {
        const int32_t seed = options.seed + g;
        const AutoplayResult r =
            playAutoGame(seed, options.difficulty, options.maxMoves, options.ruleSet, options.player, &decisionMs);
        totalMoves += r.moves;
        totalDecisions += r.decisions;
        std::fprintf(out, "game=%d seed=%d difficulty=%d rules=%s moves=%d score=%d lines=%d level=%d end=%s", g, seed,
                     options.difficulty, rules().key, r.moves, game.score + game.pendingPoints, game.lines, game.level,
                     endName(r.end));
        if (options.playerNamed) std::fprintf(out, " clearing_moves=%d player=%s", r.linesMoves, playerName);
        std::fputc('\n', out);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double rate = seconds > 0 ? double(totalDecisions) / seconds : 0.0;
    std::fprintf(out, "autoplay games=%d moves=%lld decisions_per_second=%.0f", options.games,
                 static_cast<long long>(totalMoves), rate);
    if (options.player == PLAYER_COACH && !decisionMs.empty()) {
        std::sort(decisionMs.begin(), decisionMs.end());
        std::fprintf(out, " ms_per_decision_median=%.2f ms_per_decision_max=%.2f", decisionMs[decisionMs.size() / 2],
                     decisionMs.back());
    }
    if (options.playerNamed) std::fprintf(out, " player=%s", playerName);
    std::fputc('\n', out);
    gameHooks = kept;
}

}  // namespace br
