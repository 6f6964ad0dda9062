// Built only by the test that expects its build to fail: a widget header in the calendar model.
#include <QtWidgets/QLabel>
