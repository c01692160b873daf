# The hardening Debian builds its packages with: fortified string and memory calls, stack
# protection, position-independent code, and the relocations made read-only before the game runs.
# Fortifying needs the optimiser, so a debugging build goes without it.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
