// The main menu, from which every run starts.
#pragma once

// The MainMenu mode handler.
void MainMenuScreen();
