// F12 keeps the picture on the screen: PNG files in screenshots/ of the data folder, one at
// 320x240 and one at the scale the window shows it at, named by the date and time.
#pragma once

// Called once a frame after the keys are read.
void ScreenshotStep();
void ResetScreenshots();
