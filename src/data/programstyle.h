#pragma once
// The look the program sets for itself at start, over the desktop's own style: what that style
// would draw cut is drawn whole.

// Installs the program's style over the current one. The program, its tools and its test
// programs call it at start, before any screen is made (like useTurkishLocale).
void useProgramStyle();
