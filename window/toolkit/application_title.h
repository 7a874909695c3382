#pragma once

#include <QString>

namespace digitry::window {

// The title made from a program file's path: the folder dropped, the name cut at its first
// period, the first character in upper case and the rest in lower case ("/opt/AbcDef.Ghi"
// gives "Abcdef", "/usr/bin/digitry" gives "Digitry").
QString applicationTitleFromPath(const QString& programPath);

// The running program's title; it captions the notice box and the error report.
QString applicationTitle();

} // namespace digitry::window
