#pragma once

// The product's name as the desktop lists it: the instance mark, the caption of its boxes and the
// first preview line.
inline constexpr char ProductName[] = "Tavro Builder Screen Saver";

// Where updates are found: the last preview line and the settings dialog's link.
inline constexpr char ProductWebAddress[] = "www.tavro.net";
