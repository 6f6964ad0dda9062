// The calendar model is display-free: it links Qt Core only, and a Gui or Widgets header here is
// a mistake caught at once. Every Qt Gui and Widgets header starts by including this one's name.
#error "calendar/ is display-free: no Qt Gui or Widgets header may be included here"
