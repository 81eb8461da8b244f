#pragma once

// Planets as players grow them, made through the game's own rules. Pass one to GameHarness::PrepareSave.
namespace pallidora {

// Green around the first lake, and still dry towards the edges.
void GrowingPlanet();
// Watered all over, with every island open.
void LushPlanet();
// Every tile at its wettest ground, as the legendary creatures need it.
void SoakedPlanet();
// Has creatures born wherever they can live, until there are so many, and shows them all.
void Populate(int creatureCount);

}  // namespace pallidora
