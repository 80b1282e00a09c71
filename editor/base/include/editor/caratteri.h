// Font faces the windows name that Linux systems lack are mapped once, at
// start-up, to installed faces with matching metrics.
#pragma once

namespace bv {

// Lucida Console -> DejaVu Sans Mono, Tahoma -> DejaVu Sans, Calibri -> Carlito,
// Lucida Calligraphy -> a script face when one is installed.
void registraCaratteriSostitutivi();

} // namespace bv
