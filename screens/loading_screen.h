// The first frame of the run: everything that lives for the whole run is made here.
#pragma once

void RunLoading();
