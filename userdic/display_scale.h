// The display scale factor chosen on the first settings page.
#pragma once

class TfMain;

// 1.25 while "125%" (rbDisplayScale1) is checked, else 1.5 while "150%" (rbDisplayScale2) is
// checked, else 1.0. Reads nothing else; no failure.
long double f_disp_scale(TfMain& m);
