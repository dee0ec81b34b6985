#pragma once

#include <QStringList>

// quorvel-cli catalogue scramble|unscramble|list ...; args start after "catalogue".
int RunCatalogueCommand(const QStringList& args);
