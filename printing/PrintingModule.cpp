// placeholder so the library has a source until its areas land
namespace Printing {}
