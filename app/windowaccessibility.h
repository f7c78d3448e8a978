#pragma once

class Program;

// Installs the accessible interfaces of the program's own controls (the tiles, the delay
// slider, the leaders table and controls that Qt would otherwise leave without a role), each
// kept beside its control or window. Qt holds them once, however often this is called.
void InstallAccessibleFactory();

// Gives every window and control of the program a name and a description for screen readers,
// where its caption does not say enough: the main window's here, every other window's through
// the naming beside it.
void NameWindowsForScreenReaders(Program& program);
