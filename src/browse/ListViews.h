#pragma once
// The 20-row lists of the View All Files menu and their two grid buttons.
//
// A list walks one index (file 2) forward, keeps the films whose genre code
// contains GenreFilter (View All Titles keeps every film on its first page),
// shows each kept film through ShowRecord and writes it into grid row
// HitCount: Text1 the title, Text2 the year, 14 blanks and the genre name,
// Text3 the format word. While a list is up ListGuard is 2, BrowseMode 1,
// the grid lies over the record page and cmdPrev20/cmdNext20 stand in the
// places of Back and Next. It ends at the end of its index ("End of file!"),
// when Back passes the top ("Top of file encountered!"), or through Reset.

#include "app/MainForm.h"

namespace browse {

// The four View All commands: "Title", "DVD", "Laser" or "VHS".
void ViewAllList(app::MainForm& f, std::string_view viewWord);

// View All Genre. From its menu item it asks for a genre code and starts a
// list of the titles index; as the next-page request of cmdNext20 it fills
// the next page of whichever list is up.
enum class GenreListCall { Menu, NextPage };
void mnuFindAllGenre_Click(app::MainForm& f, GenreListCall call);

// Fills grid rows from row HitCount on, from line IndexPos of file 2 on,
// until the page is full or the index ends (which ends the list).
void FillListPage(app::MainForm& f, bool genreFilterApplies);

void cmdNext20_Click(app::MainForm& f);
void cmdPrev20_Click(app::MainForm& f);

// The five menu items and the two grid buttons.
void wireListViews(app::MainForm& f);

} // namespace browse
