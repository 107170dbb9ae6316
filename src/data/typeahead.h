#pragma once
// Qt's own type-ahead ignores case the English way: the completion of an editable drop-down
// and the keyboard search of lists, tables and drop-down lists (open or closed) take "i" for
// "I", so that "i" does not reach "İNSAN KAYNAKLARI", "ı" does not reach "IŞIK" and "I" reaches
// "ilker". The program ignores case the Turkish way everywhere (textutil), so every drop-down
// and item view of every screen gets the program's own type-ahead in Qt's place, matching
// with startsWithIgnoringCase and equalsIgnoringCase:
// - an editable drop-down completes what is typed with the first entry that begins with it,
//   and a text that is an entry but for its case becomes that entry when the drop-down is left
//   or Enter is pressed;
// - a list, a table, a drop-down's open list and a closed drop-down move to the next entry of
//   the current column that begins with the letters typed in quick succession (the same
//   letter again moves on to the next entry beginning with it), as Qt's own search does;
//   a cell that typing opens for editing is left to its editor.

// Puts the Turkish type-ahead in place for the whole application (once; the application
// object must exist). useTurkishLocale calls it.
void useTurkishTypeAhead();
