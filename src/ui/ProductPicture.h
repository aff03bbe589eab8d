#pragma once

#include <QPixmap>
#include <QSize>

// The program's own pictures, drawn in code: the splash picture and the
// icon of the about window and the program.
namespace ProductPicture {
QPixmap splash(const QSize& size);
QPixmap icon(int side);
} // namespace ProductPicture
