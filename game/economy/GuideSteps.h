#pragma once

// The steps of the normal guide, in the order GuideMgr counts them. Each names what the step
// waits for; the part of the game that sees it done posts NextGuide.
namespace GuideStep {
// The hand on the next landing strip's unlock plate; the unlock opens the new-plane window.
inline constexpr int BuyStrip = -1;
// The hand on the new-plane window's OK.
inline constexpr int NewPlaneOK = 0;
// The camera moves to the first flyway and moves the guide on itself.
inline constexpr int LookAtFlyway = 1;
// The hand on the first flyway's unlock plate: the only step at which a flyway can be bought.
inline constexpr int BuyFlyway = 2;
// The camera moves to the worker area, which shows its sign.
inline constexpr int LookAtWorkers = 3;
// The hand on the worker area: the only tap area that opens.
inline constexpr int OpenWorkers = 4;
// The worker sheet slides up; nothing can be tapped.
inline constexpr int SheetSlide = 5;
// The hand on the first worker row's upgrade button: hire a worker.
inline constexpr int HireWorker = 6;
// The hand on the sheet's close button: the only step at which the sheet closes.
inline constexpr int CloseSheet = 7;
// The camera follows the first plane until it leaves the deck.
inline constexpr int FollowPlane = 8;
// The guide's window is gone; the camera zooms back and the first touch ends the guide.
inline constexpr int ZoomBack = 9;
// The guide is over: the deck window shows its buttons.
inline constexpr int Done = 10;
}  // namespace GuideStep
