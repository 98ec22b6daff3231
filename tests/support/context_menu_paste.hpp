#pragma once

#include <QString>

class QLineEdit;

// Puts a text on the clipboard and pastes it over the whole box with the
// box's context menu, as a user would: Select All, then Paste (or Delete for
// an empty text, which the menu cannot paste).
void PasteWithContextMenu(QLineEdit* box, const QString& text);
