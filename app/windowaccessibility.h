#pragma once

class Program;

// Installs the accessible interfaces of the program's own controls (the tiles, the delay
// slider, the leaders table and controls that Qt would otherwise leave without a role). Only
// the first call acts.
void InstallAccessibleFactory();

// Gives every window and control of the program a name and a description for screen readers,
// where its caption does not say enough.
void NameWindowsForScreenReaders(Program& program);
