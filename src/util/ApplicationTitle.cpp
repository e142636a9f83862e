/*
 * Defines the shared title string, empty until something assigns it.
 */
#include "util/ApplicationTitle.h"

QString ApplicationTitle;
