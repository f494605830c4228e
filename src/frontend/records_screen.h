// The records and practice screen of the main menu: every boss phase of one stage and difficulty
// with its captures, tries and rate, and a practice run of any phase that has been opened.
#pragma once

// Screen 4: opens phases, takes the input when the menu is not fading, and draws the list.
void RecordsScreen(int fading);

// Opens the phases that may be practised: stage 7's by the keys owned (its last two always),
// every other stage's once they have been tried.
void OpenPracticePhases();

// The list's last row for a stage; the last stage has one more row, for its closing survival.
int PracticeLastRow(int stage);
// The boss phase a row of the list stands for.
int PracticeRowPhase(int stage, int row);
