// Talks: Shot before a villager starts one; its pages are revealed a character at a time.
#pragma once

int TalkingPerson(); // the villager talking now, or -1
// One frame of talk: the running talk's reveal and pages, else a talk started by Shot.
void TalkStep();
// The part of a page shown after count bytes: a double-byte character is never cut in half.
int RevealedBytes(const char* text, int count);
void DrawTalk();
