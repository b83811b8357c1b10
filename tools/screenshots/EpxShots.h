#pragma once

class QDir;

// The special-access window with a listing read from the simulated device, in German and
// English: special-access-de.png, special-access-en.png.
bool specialAccessWindow(const QDir& out);
