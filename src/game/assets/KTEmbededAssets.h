/*
 * Gives compile-time names to the paths under "app:/embedded/", so that code refers to a constant
 * and the compiler catches a mistyped name. The compiler does not check the paths themselves: a
 * renamed or moved file needs its constant changed along with it.
 */
#pragma once

namespace velkaro {

/// The pictures that are shown before anything can be loaded. They are read straight from the application.
struct KTEmbededAssets {
    static constexpr const char* IconBackgroundImage = "app:/embedded/logo_fondo.png";
    static constexpr const char* IconTextDumoImage = "app:/embedded/logo_text.png";
    static constexpr const char* IconTextWLXImage = "app:/embedded/logo_text_2.png";
    static constexpr const char* IconTextPreskImage = "app:/embedded/logo_text_3.png";
    // This picture and the XML file below share the base name "loading_icon", so treat them as a
    // pair when either is replaced.
    static constexpr const char* LoadingIconSSImage = "app:/embedded/loading_icon.png";
    static constexpr const char* LoadingIconSSData = "app:/embedded/loading_icon.xml";
    static constexpr const char* LoadingInnerBarImage = "app:/embedded/barra_loading.png";
    static constexpr const char* LoadingBackgroundBarImage = "app:/embedded/fondobarraloading_scale3.png";
    static constexpr const char* LoadingBGImage = "app:/embedded/fondo.jpg";
    static constexpr const char* PopupScale9BackgroundImage = "app:/embedded/popup_bg_scale9.png";
    // The two states of the button differ only in the last digit of the path, 1 for up and 2 for
    // down.
    static constexpr const char* PopupButtonInfoUpImage = "app:/embedded/informacion_boton1.png";
    static constexpr const char* PopupButtonInfoDownImage = "app:/embedded/informacion_boton2.png";
    static constexpr const char* IpadBandLeft = "app:/embedded/band_left.png";
    static constexpr const char* IpadBandRigth = "app:/embedded/band_right.png";
};

} // namespace velkaro
