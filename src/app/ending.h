// The ending: the window that opens over the game screen once the witch is
// dead, tells the rest of the story on six timed pages and then "FIN", and lets
// the player watch it again, go back to the main menu or leave.
#pragma once

namespace vk {
class Game;
namespace app::ending {

// Elements of the ending window (Form3).
//
// `Image1` shows the page's picture: cell 0 to 3 of the ending's own strip 1
// or 2 (the files "final1.bmp" and "final2.bmp" beside the program), held as
// Picture::ofStrip(strip, cell) of this window. These strips are not the game
// screen's strips 1 and 2.
enum E : int { Image1, Label1, Command1, Command4, Command6, Count };

// The game screen's timer that opens the ending (armed by the witch's room).
inline constexpr const char *kOpen = "Timer10";
// The ending window's own timers.
inline constexpr const char *kFirstPage = "Form3.Timer2"; // stage: the first page
inline constexpr const char *kWait = "Form3.Timer3";      // 7000 ms after the first page
inline constexpr const char *kNextPage = "Form3.Timer1";  // every 15000 ms: the next page
inline constexpr const char *kButtonsOn = "Form3.Timer4"; // stage: the buttons after "FIN"

// Defines the window, its timers and its buttons, and the game screen's `Timer10`.
void install(Game &g);

} // namespace app::ending
} // namespace vk
