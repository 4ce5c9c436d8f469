// SPDX-License-Identifier: MIT
#pragma once

#include "config/configuration.h"
#include "convert/converter.h"

namespace tintwell {

class OpenFileTable;

// Checks the entry as its conversion would meet it, in the same order, without
// writing or making anything: the colours, the source present and readable, the
// output's name, the same-file guard, the output writable or its folder taking a new
// file, the line prefix. Returns what the conversion would report; a failure that
// would raise a code is raised, naming its file. The source is opened for the
// check and closed again when all is well; after a failure the table may still hold
// it.
[[nodiscard]] ConversionOutcome checkBulletin(BulletinEntry entry, OpenFileTable& files);

}  // namespace tintwell
