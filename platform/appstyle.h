#pragma once

// Installs the program's style: the platform's own, except that the icons Qt's menu bar asks
// for when it is created (for the button that shows menus that do not fit) are read only when
// they are first drawn. Reading them at once makes Qt load every image plugin it has just to
// learn that none reads them, which is a good part of a start-up. Call it once the application
// object exists.
void InstallAppStyle();
