// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's remembered choices: the five options, the language, the board of
// new games, the name last typed for a high score and the launch count, kept in
// the settings store and the file "config.xml" in the write folder. Options are
// stored by value name, never by index.
#pragma once

#include <cstdint>

#include "stage/hints.h"

namespace br {

constexpr int OPTION_COUNT = 5;
constexpr int OPTION_VALUE_SLOTS = 5;
constexpr int OPTION_NAME_SIZE = 32;
constexpr int PLAYER_NAME_LENGTH = 20;  // the name entry types no more
constexpr int PLAYER_NAME_SIZE = PLAYER_NAME_LENGTH + 1;

enum OptionIndex { OPTION_DISPLAY = 0, OPTION_SOUND, OPTION_EFFECTS, OPTION_BALLS, OPTION_HINTS };
enum DisplayModeValue { DISPLAY_WINDOW = 0, DISPLAY_FULLSCREEN };
enum SoundVolumeValue { SOUND_LOUD = 0, SOUND_NORMAL, SOUND_LOWER, SOUND_QUIET, SOUND_OFF };
enum BallsTypeValue { BALLS_PLAIN = 0, BALLS_SHAPES };

// Value names by option (row) and value index (slot); unused slots are empty.
extern const char OPTION_NAMES[OPTION_COUNT][OPTION_VALUE_SLOTS][OPTION_NAME_SIZE];
// Settings key of each option.
extern const char* const OPTION_KEYS[OPTION_COUNT];

extern int32_t optionValue[OPTION_COUNT];
extern char playerName[PLAYER_NAME_SIZE];
// The name kept in the settings file (as loaded or last saved); empty when none.
const char* storedPlayerName();
extern int32_t launchCount;
// The language chosen on the Options screen: a code of LANGUAGES (base/catalog.h),
// or empty for "Automatic", the desktop's or the browser's.
constexpr int LANGUAGE_CODE_SIZE = 8;
extern char languageChoice[LANGUAGE_CODE_SIZE];
// Shows the texts in the chosen language (or the automatic one).
void applyLanguageChoice();
// The board chosen on the Choose Level screen for new games, by its rule set's
// key (game/rule_sets.h), as config.xml holds it: empty when it holds none (a
// player who never chose one plays Classic). Kept in the settings store alone
// and set only when a player chooses, so that the file of a player who never
// did stays as it was; saveSettings writes it.
const char* storedBoard();
void storeBoard(const char* key);

constexpr char SETTINGS_FILE[] = "config.xml";

// Sets the options, name and launch count to their values before any file.
void resetSettingsValues();
void loadSettings();
// False when the file could not be written (the values in memory stay).
bool saveSettings();

// Plays a sound slot (sound_playback.h) at the volume of the Sound option;
// nothing with the option Off. The game's effects all go through here.
void playEffect(int slot, uint32_t flags);

}  // namespace br
