#pragma once

class TAboutBox;

// Names the About box and, once it has made them, its picture, address and button for screen
// readers.
void NameAboutBox(TAboutBox& form);
