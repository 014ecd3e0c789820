#pragma once
#include <string>

// What the deck shows where, for the checks of its screenshots in the window and the browser
// (JSON; screen points in pixels from the top left, none where the interface covers the deck):
// the camera with its limits, points of open sea and of bare deck, a parked plane, the workers
// carrying, the plates of the lines for sale with their prices, the state of every strip and
// flyway, the open windows with their panels and OK or close buttons, the guide's step, and the
// scripted player's purchases when it plays.
std::string DeckProbes();

// The deck shows what its screenshot test looks for: a plane on a strip, on the screen, a worker
// carrying and the plate of a strip for sale at a price.
bool DeckBusy();
