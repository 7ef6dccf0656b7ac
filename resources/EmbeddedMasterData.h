#pragma once

// Makes the game registry read its master figure data from the resource "MASTERXML" that the
// executable carries: the set-up of every program built with the embedded data.
void UseEmbeddedMasterData();
