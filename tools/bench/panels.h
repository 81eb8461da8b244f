#pragma once

namespace pallidora {

// Plays every staging of a panel over a lush planet, and times the frames in which panels come up for the first time.
void MeasurePanels();

}  // namespace pallidora
