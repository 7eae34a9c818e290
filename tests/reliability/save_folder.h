// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Save folders for the reliability tests: a returning player's folder with all
// three files, the scripted sessions that make the game write them, and the
// check that every file in a folder is whole, read through the game's own
// loaders.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace br::reliability {

namespace fs = std::filesystem;

// The files the game writes into its save folder.
extern const char* const MOVE_LOG_FILE;  // the saved game's moves
extern const char* const SAVED_FILES[4];

// Points this process's file layer at the folder, everything else as at start
// (the game's own loaders then read the folder's files).
void useFolder(const fs::path& folder);

// A scripted session and the files it replaces while it runs.
struct WritingSession {
    const char* name;
    void (*layOut)();  // the saved game the folder starts with
    std::string script;
    std::vector<std::string> writes;
};
// Name entry confirming a new high score, the in-game menu's Save, Options
// then Back, and a close during a game.
const std::vector<WritingSession>& writingSessions();

// A returning player's folder: config.xml with options away from their
// defaults (Plain balls, Quiet sound) and past the first launches, scores.vhs
// as the first start wrote it, back.dat holding the game layOut makes.
// Answers false when the folder could not be made.
bool makeReturningFolder(const fs::path& folder, void (*layOut)());
// Replaces `to` with a copy of the regular files of `from`.
void copyFolder(const fs::path& from, const fs::path& to);

// The saved files present in a folder, by name.
using SavedFiles = std::map<std::string, std::string>;
SavedFiles readSavedFiles(const fs::path& folder);
// The temporary files left in a folder.
std::vector<std::string> temporaryFiles(const fs::path& folder);

// What is wrong with a saved file of the folder, read as the game reads it;
// empty when it is whole: config.xml a complete document whose options are
// the returning player's, scores.vhs a table the game accepts, back.dat a
// snapshot of the right length whose trailer fits, holding a game that fits
// the rules or none.
std::string damageOf(const fs::path& folder, const std::string& name);

// Every way the folder went wrong against the files it held before: a file
// lost or damaged. Empty when none.
std::string folderDamage(const fs::path& folder, const SavedFiles& before);

// Starts the game once more on the folder: it must end with 0, show the
// returning player's options, and leave scores.vhs and back.dat as they were
// (a start that could not read the table writes the default one). Empty when
// all that holds, else what did not.
std::string laterStartProblems(const fs::path& folder, const fs::path& work);

}  // namespace br::reliability
