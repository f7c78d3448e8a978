// Built into the tests of the widget-free code. Qt defines these macros in every target that
// links its Gui or Widgets module, directly or through one of our libraries; such a link would
// let a window slip into the rules unnoticed, so it stops the build here.
#if defined(QT_GUI_LIB) || defined(QT_WIDGETS_LIB)
#error "This test and the libraries it links must use Qt Core only"
#endif
