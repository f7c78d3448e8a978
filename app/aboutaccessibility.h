#pragma once

class TForm5;

// Names the About box and, once it has made them, its picture, address and button for screen
// readers.
void NameAboutBox(TForm5& form);
