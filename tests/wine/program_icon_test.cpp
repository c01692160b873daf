// The icon of poo.exe as Windows itself picks from it: for every size Explorer, the taskbar and
// the title bar ask for at 100 % to 200 % (and the 256 pixels of a large view), an image of
// exactly that size, so that none is a blurred copy of another. POO_PROGRAM names poo.exe.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

// RT_GROUP_ICON and RT_ICON, as the wide calls take them.
const LPCWSTR kIconGroup = MAKEINTRESOURCEW(14);
const LPCWSTR kIconImage = MAKEINTRESOURCEW(3);

// The width of an icon image: a bitmap header's, or a PNG's, as the 256-pixel image is.
int ImageWidth(const BYTE* image, DWORD size) {
    constexpr BYTE kPng[] = {0x89, 'P', 'N', 'G'};
    if (size >= 24 && std::memcmp(image, kPng, sizeof kPng) == 0) {
        return (image[16] << 24) | (image[17] << 16) | (image[18] << 8) | image[19];
    }
    if (size < sizeof(BITMAPINFOHEADER)) {
        return 0;
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, image, sizeof header);
    return header.biWidth;
}

class ProgramIcon : public ::testing::Test {
   protected:
    void SetUp() override {
        const wchar_t* program = _wgetenv(L"POO_PROGRAM");
        ASSERT_NE(program, nullptr) << "POO_PROGRAM names no poo.exe";
        module_ = LoadLibraryExW(program, nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "poo.exe cannot be opened for its resources";
    }
    void TearDown() override {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    const BYTE* Resource(LPCWSTR name, LPCWSTR type, DWORD& size) const {
        HRSRC found = FindResourceW(module_, name, type);
        if (found == nullptr) {
            return nullptr;
        }
        size = SizeofResource(module_, found);
        return static_cast<const BYTE*>(LockResource(LoadResource(module_, found)));
    }
    HMODULE module_ = nullptr;
};

TEST_F(ProgramIcon, WindowsFindsAnImageOfEverySizeItAsksFor) {
    DWORD groupSize = 0;
    const BYTE* group = Resource(MAKEINTRESOURCEW(1), kIconGroup, groupSize);
    ASSERT_NE(group, nullptr) << "poo.exe has no icon";
    for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        SCOPED_TRACE(std::to_string(size) + " pixels");
        int id = LookupIconIdFromDirectoryEx(const_cast<BYTE*>(group), TRUE, size, size,
                                             LR_DEFAULTCOLOR);
        ASSERT_NE(id, 0);
        DWORD imageSize = 0;
        const BYTE* image = Resource(MAKEINTRESOURCEW(id), kIconImage, imageSize);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(ImageWidth(image, imageSize), size) << "Windows would scale another size";
    }
}

}  // namespace
