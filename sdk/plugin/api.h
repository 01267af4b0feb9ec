#pragma once

/// Marks what crosses the boundary between host and plug-in, both of which otherwise hide their symbols.
#define KALVO_SDK_API __attribute__((visibility("default")))
